// The page on a phone held upright (390 x 844, a mobile viewport with
// touch): the rows measured as they are drawn, the line being typed kept in
// sight when the on-screen keyboard takes half the screen, and the buttons
// beside the grid, never on it.
import assert from "node:assert/strict";

import { lines } from "./expected_lines.mjs";
import { advert, scenario, trimmed, withGame } from "./game_page.mjs";

// Every character of the rows as drawn: its row, its rectangle, and the
// screen's and the buttons' rectangles.
function measure(game) {
  return game.tab.evaluate(() => {
    const box = (element) => {
      const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
      return { left, top, right, bottom, width, height };
    };
    const characters = [];
    document.querySelectorAll("#grid .row").forEach((row, index) => {
      const walker = document.createTreeWalker(row, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
        for (let at = 0; at < node.length; ++at) {
          if (node.data[at] === " ") continue;
          const range = document.createRange();
          range.setStart(node, at);
          range.setEnd(node, at + 1);
          characters.push({ row: index + 1, ...box(range) });
        }
      }
    });
    const grid = document.getElementById("grid");
    return {
      characters,
      fontSize: parseFloat(getComputedStyle(grid).fontSize) * (grid.getBoundingClientRect().height / grid.offsetHeight),
      screen: box(document.getElementById("screen")),
      controls: box(document.getElementById("controls")),
      cursor: box(document.getElementById("cursor")),
      visibleHeight: window.visualViewport.height,
      width: window.innerWidth,
    };
  });
}

const linesOfRow = (characters, row) => new Set(characters.filter((c) => c.row === row).map((c) => Math.round(c.top))).size;
const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

scenario("upright on a phone the rows are read without pinching, wrap whole, and the prompt stays above the keyboard",
         async (engine) => {
  await withGame(engine, { phone: true }, async (game) => {
    await game.tab.tap("#start");
    await game.waitForText(lines("titleLines")[0].trim(), 15000);
    const opening = await measure(game);
    assert.ok(opening.screen.width <= 390 && Math.abs(opening.screen.height - opening.screen.width * 0.75) < 1,
              "the opening keeps the 4:3 screen");
    await game.hurryToTheQuestion();

    const asked = await measure(game);
    const glyphHeight = Math.min(...asked.characters.map((c) => c.height));
    console.log(`upright: font ${asked.fontSize.toFixed(2)} px, glyph boxes at least ${glyphHeight.toFixed(2)} px high, ` +
                `${Math.max(...asked.characters.map((c) => c.width)).toFixed(2)} px wide`);
    assert.ok(asked.fontSize >= 12, `the font is ${asked.fontSize} px`);
    assert.ok(glyphHeight >= 12, `glyphs ${glyphHeight} px high`);
    for (const c of asked.characters)
      assert.ok(c.left >= -0.5 && c.right <= asked.width + 0.5, `a character of row ${c.row} is cut off at ${c.left}`);
    const advertRow = (await game.rows()).findIndex((row) => trimmed(row) === advert) + 1;
    assert.equal(linesOfRow(asked.characters, advertRow), 2, "the advert's 71 characters wrap onto a second line");
    assert.ok(!overlaps(asked.controls, asked.screen), "the sound toggle is beside the grid");
    assert.ok(asked.cursor.top >= asked.screen.top && asked.cursor.bottom <= asked.screen.bottom, "the cursor shows");

    // The on-screen keyboard: headless Chromium cannot shrink the visual
    // viewport alone, so the layout viewport is shrunk, which shrinks both.
    await game.tab.setViewport(390, 400);
    await game.tab.waitForFunction(() => window.visualViewport.height === 400);
    await game.tab.type("y");
    await game.waitFor((rows) => rows.some((row) => trimmed(row) === ">y"), 5000, "the echo");
    await game.tab.press("Enter");
    await game.waitFor((rows) => rows.some((row) => trimmed(row) === ">"), 15000, "the first prompt");
    await game.tab.type("look");
    await game.waitFor((rows) => rows.some((row) => trimmed(row) === ">look"), 5000, "the echo");
    // The next frame, before which the page places the cursor among the rows just written.
    await game.tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    const typing = await measure(game);
    const promptRow = (await game.rows()).findIndex((row) => trimmed(row) === ">look") + 1;
    const prompt = typing.characters.filter((c) => c.row === promptRow);
    console.log(`keyboard up: ${typing.visibleHeight} px visible, the prompt at ${prompt[0].top.toFixed(1)} to ` +
                `${prompt.at(-1).bottom.toFixed(1)} px, the screen ${typing.screen.top}..${typing.screen.bottom} px`);
    for (const c of prompt)
      assert.ok(c.top >= typing.screen.top && c.bottom <= Math.min(typing.screen.bottom, typing.visibleHeight),
                `the prompt's characters stand in sight: ${JSON.stringify(c)}`);
    assert.ok(typing.cursor.bottom <= typing.visibleHeight && typing.cursor.top >= 0, "so does the cursor");
    const rowsAsked = typing.characters.map((c) => c.row).filter((row, i, all) => all.indexOf(row) === i);
    const wrapped = rowsAsked.filter((row) => linesOfRow(typing.characters, row) === 2).length;
    console.log(`${wrapped} of ${rowsAsked.length} rows with text wrap onto a second line`);

    // Turned sideways, the 4:3 picture again, each row on one line.
    await game.tab.setViewport(844, 390);
    await game.tab.waitForFunction(() => !document.body.classList.contains("reflow"));
    const sideways = await measure(game);
    assert.ok(rowsAsked.every((row) => linesOfRow(sideways.characters, row) === 1), "no row wraps sideways");
    assert.ok(!overlaps(sideways.controls, sideways.screen), "the toggle is beside the grid there too");
  });
});
