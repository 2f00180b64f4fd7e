// axe-core's findings on the game's page, of every impact. (Evaluated through
// the driver, which the page's Content-Security-Policy leaves alone.)
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";

const axeSource = await readFile(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// Each violation as "rule (impact): the elements it found".
export async function axeViolations(game) {
  await game.tab.evaluate(axeSource);
  return game.tab.evaluate(async () =>
    (await window.axe.run(document, { resultTypes: ["violations"] })).violations
      .map((violation) => `${violation.id} (${violation.impact}): ${violation.nodes.map((node) => node.target.join(" ")).join(", ")}`));
}
