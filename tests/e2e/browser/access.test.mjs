// The page for a player with a screen reader or the keyboard alone: axe-core
// on the start screen, at a prompt and at an ending; what the live region
// and the text field hold, read from the browser's accessibility tree; the
// sound toggle from the keyboard; focus and its indicators.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";

import { sleep } from "./engines.mjs";
import { line, lines } from "./expected_lines.mjs";
import { scenario, trimmed, withGame } from "./game_page.mjs";

const axeSource = await readFile(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// axe-core's serious and critical findings. (Evaluated through the driver,
// which the page's Content-Security-Policy leaves alone.)
async function seriousViolations(game) {
  await game.tab.evaluate(axeSource);
  const violations = await game.tab.evaluate(async () =>
    (await window.axe.run(document, { resultTypes: ["violations"] })).violations
      .filter((violation) => violation.impact === "serious" || violation.impact === "critical")
      .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(" ")).join(", ")}`));
  return violations;
}

// The browser's accessibility tree: the text of the live region's lines and
// the text field's role, name and value. (Read through Chromium's DevTools
// protocol: WebDriver has no accessibility tree, and the scenario that reads
// it runs in Chromium alone.)
async function accessibilityTree(game) {
  const { nodes } = await (await game.devtools()).send("Accessibility.getFullAXTree");
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const textsBelow = (node) => (node.childIds ?? []).flatMap((id) => {
    const child = byId.get(id);
    if (!child) return [];
    if (child.role?.value === "StaticText") return [child.name?.value ?? ""];
    return textsBelow(child);
  });
  const log = nodes.find((node) => node.role?.value === "log");
  const field = nodes.find((node) => node.role?.value === "textbox");
  const heading = nodes.find((node) => node.role?.value === "heading");
  return {
    said: log ? textsBelow(log) : null,
    field: field ? { name: field.name?.value, value: field.value?.value ?? "" } : null,
    heading: heading ? heading.name?.value : null,
  };
}

async function saidAfter(game, check, what) {
  const until = Date.now() + 10000;
  for (;;) {
    const tree = await accessibilityTree(game);
    if (check(tree.said ?? [])) return tree.said;
    if (Date.now() > until) throw new Error(`the live region never held ${what}: ${JSON.stringify(tree.said)}`);
    await sleep(50);
  }
}

function luminance(rgb) {
  const [r, g, b] = rgb.match(/\d+/g).slice(0, 3).map((value) => {
    const channel = Number(value) / 255;
    return channel <= 0.03928 ? channel / 12.92 : ((channel + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

const contrast = (a, b) => {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
};

// The focused element's outline, and its contrast with what lies behind it.
async function focusRing(game) {
  const ring = await game.tab.evaluate(() => {
    const style = getComputedStyle(document.activeElement);
    return { id: document.activeElement.id, style: style.outlineStyle, width: parseFloat(style.outlineWidth),
             colour: style.outlineColor, behind: getComputedStyle(document.body).backgroundColor };
  });
  return { ...ring, contrast: contrast(ring.colour, ring.behind) };
}

scenario("axe-core finds nothing serious on the start screen, at a prompt or at an ending; the ending takes the focus",
         async (engine) => {
  await withGame(engine, {}, async (game) => {
    assert.deepEqual(await seriousViolations(game), [], "the start screen");
    const ring = await focusRing(game);
    assert.equal(ring.id, "start");
    assert.ok(ring.style === "solid" && ring.width >= 2 && ring.contrast >= 3, JSON.stringify(ring));

    await game.start();
    await game.takeTheJob();
    assert.deepEqual(await seriousViolations(game), [], "at the prompt");

    await game.typeLine("q");
    await game.tab.waitForSelector("#again:not([hidden])", 10000);
    assert.equal(await game.tab.evaluate(() => document.activeElement.id), "again", "Play again has the focus");
    await game.tab.waitForFunction((farewell) => document.getElementById("said").textContent.includes(farewell),
                                   line("farewell"), 10000);  // the ending's last line, told
    assert.deepEqual(await seriousViolations(game), [], "at the ending");
    await game.tab.press("Enter");
    await game.waitForText(lines("titleLines")[0].trim(), 15000);
  });
});

scenario("a screen reader hears each answer once: the live region holds what came since Enter, the field the line",
         async (engine) => {
  await withGame(engine, {}, async (game) => {
    assert.equal((await accessibilityTree(game)).heading, "Moonrattle");
    await game.start();
    await game.takeTheJob();
    await game.tab.type("get spra");
    await game.tab.waitForFunction(() => document.getElementById("keys").value === "get spra");
    assert.deepEqual((await accessibilityTree(game)).field, { name: "Your command", value: "get spra" });
    await game.tab.type("y can");
    await game.tab.press("Enter");
    await game.waitForAnswer("get spray can");
    const taken = await saidAfter(game, (said) => said.length > 0 && !said.includes(lines("livingRoom")[0]),
                                  "the answer alone");
    assert.deepEqual(taken, [line("sprayCanTaken")]);
    console.log(`the live region after "get spray can": ${JSON.stringify(taken)}`);

    await game.typeLine("n");
    await game.waitForAnswer("n");
    await game.tab.waitForFunction(() => document.getElementById("keys").value === "");
    const moved = await saidAfter(game, (said) => said.includes(lines("eastHall")[0]), "East Hall");
    assert.deepEqual(moved.slice(0, 2), lines("eastHall"));
    assert.ok(!moved.includes(line("sprayCanTaken")), "the last answer is not read again");
    assert.ok(!moved.some((text) => text.startsWith(">")), "nor the line typed");
    const rows = (await game.rows()).map(trimmed);
    const answer = rows.slice(rows.lastIndexOf(">n") + 1, rows.lastIndexOf(">")).map((row) => row.trim())
      .filter((row) => row !== "");
    assert.deepEqual(moved, answer, "the answer's lines, each once, in order");
    console.log(`the live region after "n": ${JSON.stringify(moved)}`);
    assert.deepEqual((await accessibilityTree(game)).field, { name: "Your command", value: "" });
  });
}, { only: "chromium", why: "the accessibility tree is read through Chromium's DevTools protocol" });

scenario("Shift+Tab reaches the sound toggle during play, Space switches it, and typing goes back to the line",
         async (engine) => {
  await withGame(engine, {}, async (game) => {
    await game.start();
    await game.takeTheJob();
    await game.tab.type("lo");
    await game.tab.press("Shift+Tab");
    const ring = await focusRing(game);
    assert.equal(ring.id, "mute");
    assert.ok(ring.style === "solid" && ring.width >= 2 && ring.contrast >= 3, JSON.stringify(ring));
    await game.tab.press("Space");
    assert.equal(await game.tab.getAttribute("#mute", "aria-checked"), "false");
    assert.equal(await game.tab.textContent("#mute"), "Sound: off");
    await game.tab.press("Enter");
    assert.equal(await game.tab.getAttribute("#mute", "aria-checked"), "true", "Enter switches it back");
    await game.tab.type("ok");
    await game.waitFor((rows) => rows.some((row) => trimmed(row) === ">look"), 5000, "the line typed on");
    assert.equal((await game.field()).focused, true);
    await game.tab.press("Shift+Tab");
    await game.tab.press("Tab");
    assert.equal((await game.field()).focused, true, "Tab from the toggle goes back to the game");
    assert.ok((await game.rows()).some((row) => trimmed(row) === ">look"), "and types nothing");
  });
});
