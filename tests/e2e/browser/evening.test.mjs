// The whole evening of tests/support/evening_walkthrough.txt in the page, to
// the parents' return, the last screen and a new game, and not a thing that
// the page's Content-Security-Policy refuses nor axe-core finds (during the
// first escapade and at the parents' return).
import assert from "node:assert/strict";

import { axeViolations } from "./axe_check.mjs";
import { line, lines } from "./expected_lines.mjs";
import { scenario, trimmed, withGame } from "./game_page.mjs";
import { AwaitedTexts, eveningWalkthrough, holdsInOrder } from "./walkthrough.mjs";

const pressEnter = line("pressEnter");

// Plays the walkthrough through the page, noting the texts it awaits in
// every answer.
class EveningPlayer {
  constructor(game, steps) {
    this.game = game;
    this.awaited = new AwaitedTexts(steps);
    this.parentsHome = false;
    this.shout = false;
    this.axeDuringAnEscapade = null;  // what axe-core found while the first escapade was under way
  }

  // The first look comes before the first prompt: the first escapade may be
  // announced right below the Living Room.
  note(rows) {
    for (const wrong of this.awaited.note(rows)) assert.fail(wrong);
  }

  async play({ kind, line, textName, text }) {
    if (kind === "await") {
      for (let looks = 0; looks < 400 && !this.awaited.came(textName) && !this.parentsHome; ++looks)
        await this.type(line);
      assert.ok(this.awaited.came(textName), `400 times ${line} and no ${textName}`);
      if (this.awaited.underWay && this.axeDuringAnEscapade === null)
        this.axeDuringAnEscapade = await axeViolations(this.game);
      return;
    }
    assert.ok(!this.parentsHome, `the evening ended before ${line}`);
    assert.ok(holdsInOrder(await this.type(line), text), `${line} did not bring ${textName}`);
    if (kind === "remedy") this.awaited.remedied();
  }

  // Types a line and returns its answer: the rows between its echo and the
  // next prompt, or below it once the parents are home. Lines alternate
  // their case, so that an echo is never taken for the one before it.
  async type(line) {
    line = this.shout ? line.toUpperCase() : line.toLowerCase();
    this.shout = !this.shout;
    await this.game.typeLine(line);
    const answer = await this.game.waitFor((rows) => {
      const prompts = rows.flatMap((row, index) => (row.startsWith(">") ? [index] : []));
      const last = prompts.at(-1);
      if (last === undefined) return null;
      if (trimmed(rows[last]) === `>${line}`) {
        if (!rows.some((row) => row.includes(pressEnter))) return null;
        this.parentsHome = true;
        return rows.slice(last + 1);
      }
      if (prompts.length < 2 || trimmed(rows[last]) !== ">" || trimmed(rows[prompts.at(-2)]) !== `>${line}`)
        return null;
      return rows.slice(prompts.at(-2) + 1, last);
    }, 15000, `the answer to ${line}`);
    this.note(answer);
    return answer;
  }
}

scenario("a whole evening ends with the parents' return, the last screen, and a new game on request",
         async (engine) => {
  const walkthrough = eveningWalkthrough();
  await withGame(engine, {}, async (game) => {
    await game.start();
    await game.takeTheJob();
    const player = new EveningPlayer(game, walkthrough);
    player.note(await game.rows());
    for (const step of walkthrough) await player.play(step);
    assert.ok(player.parentsHome, "the walkthrough ended before the evening");
    assert.deepEqual(player.axeDuringAnEscapade, [], "axe-core during the first escapade");
    await game.waitForText(pressEnter);
    assert.deepEqual(await axeViolations(game), [], "axe-core at the parents' return");
    await game.tab.press("Enter");
    await game.tab.waitForSelector("#again:not([hidden])", 10000);
    assert.ok((await game.rows()).some((row) => row.includes(pressEnter.trim())), "the last screen stays");
    await game.tab.click("#again");
    await game.waitForText(lines("titleLines")[0].trim(), 15000);
    assert.deepEqual(await game.policyViolations(), [], "nothing the page does breaks its Content-Security-Policy");
  });
});
