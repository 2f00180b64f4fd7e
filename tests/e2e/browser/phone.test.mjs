// The page on a phone (390 x 844 upright, 844 x 390 sideways, 360 x 740, a
// mobile viewport with touch): the rows measured as they are drawn, the line
// being typed kept in sight when the on-screen keyboard takes half the
// screen, the touch keys, and the buttons beside the grid, never on it.
import assert from "node:assert/strict";

import { axeViolations } from "./axe_check.mjs";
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
    assert.ok(opening.screen.width <= 390 && opening.screen.height >= opening.screen.width * 0.75 - 1,
              "the opening keeps a screen at least 4:3 high");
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

// The boxes of the touch keys and their names as the page gives them.
function touchKeys(game) {
  return game.tab.evaluate(() => [...document.querySelectorAll("#touch-keys button")].map((button) => {
    const { left, top, right, bottom, width, height } = button.getBoundingClientRect();
    return { name: button.textContent, left, top, right, bottom, width, height,
             shown: getComputedStyle(button).visibility === "visible" };
  }));
}

const nextFrame = (game) => game.tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));

scenario("sideways with the keyboard up the rows stay readable: at least 12 px, the prompt and the last answer in sight",
         async (engine) => {
  await withGame(engine, { phone: { width: 844, height: 390 } }, async (game) => {
    await game.tab.tap("#start");
    await game.takeTheJob();
    const sideways = await measure(game);
    const rowHeight = sideways.screen.height / 25;
    console.log(`sideways, keyboard down: rows ${rowHeight.toFixed(2)} px high (4:3), ` +
                `reflowed: ${await game.tab.evaluate(() => document.body.classList.contains("reflow"))}`);
    assert.ok(Math.min(...sideways.characters.map((c) => c.height)) >= 12, "glyphs of 12 px without the keyboard");

    // The keyboard up leaves 215 px (the layout viewport shrunk with it, as
    // in the upright test).
    await game.tab.setViewport(844, 215);
    await game.tab.waitForFunction(() => document.body.classList.contains("reflow"));
    await game.typeLine("i");
    const answer = (await game.waitForAnswer("i")).filter((row) => row.trim() !== "");
    await game.tab.type("lo");
    await game.waitFor((rows) => rows.some((row) => trimmed(row) === ">lo"), 5000, "the echo");
    await nextFrame(game);
    const up = await measure(game);
    const rows = (await game.rows()).map(trimmed);
    const promptRow = rows.lastIndexOf(">lo") + 1;
    const prompt = up.characters.filter((c) => c.row === promptRow);
    const height = prompt[0].bottom - prompt[0].top;
    console.log(`sideways, keyboard up: ${up.visibleHeight} px visible, the prompt row ${height.toFixed(2)} px high, ` +
                `font ${up.fontSize.toFixed(2)} px, the screen ${up.screen.top}..${up.screen.bottom} px`);
    assert.ok(height >= 12, `the prompt row is ${height} px high`);
    const inSight = (c) => c.top >= up.screen.top - 0.5 && c.bottom <= Math.min(up.screen.bottom, up.visibleHeight) + 0.5;
    assert.ok(prompt.every(inSight), "the prompt stands in sight");
    const answerRows = answer.map((text) => rows.lastIndexOf(text, promptRow - 1) + 1);
    for (const row of answerRows)
      assert.ok(up.characters.filter((c) => c.row === row).every(inSight), `the answer's row ${row} stands in sight`);
    for (const c of up.characters)
      assert.ok(c.left >= -0.5 && c.right <= up.width + 0.5, `a character of row ${c.row} is cut off at ${c.left}`);
  });
});

scenario("upright at 360 x 740 the 40-column title's glyphs are at least 12 px high", async (engine) => {
  await withGame(engine, { phone: { width: 360, height: 740 } }, async (game) => {
    await game.tab.tap("#start");
    const title = lines("titleLines")[0].trim();
    const rows = await game.waitForText(title, 15000);
    const row = rows.findIndex((text) => text.includes(title)) + 1;
    const drawn = (await measure(game)).characters.filter((c) => c.row === row);
    const height = Math.min(...drawn.map((c) => c.height));
    console.log(`the title at 360 x 740: glyphs ${height.toFixed(2)} px high, ` +
                `${Math.min(...drawn.map((c) => c.width)).toFixed(2)} px wide`);
    assert.ok(height >= 12, `the title's glyphs are ${height} px high`);
    assert.ok(drawn.every((c) => c.left >= 0 && c.right <= 360.5), "and none is cut off");
  });
});

scenario("the touch keys play their command over a half-typed line, keep the keyboard, and never cover the screen",
         async (engine) => {
  await withGame(engine, { phone: true }, async (game) => {
    await game.tab.tap("#start");
    await game.hurryToTheQuestion();
    assert.ok((await touchKeys(game)).every((key) => !key.shown && key.height >= 44),
              "at the job's question they keep their room, out of sight");
    await game.typeLine("y");
    await game.waitForText(lines("livingRoom")[0]);
    await game.waitFor((rows) => rows.some((row) => trimmed(row) === ">"), 15000, "the first prompt");
    const keys = await touchKeys(game);
    assert.deepEqual(keys.map((key) => key.name), ["North", "South", "East", "West", "Up", "Down", "Look", "Inventory"]);
    const screen = (await measure(game)).screen;
    for (const key of keys) {
      assert.ok(key.shown, `${key.name} shows at the prompt`);
      assert.ok(key.width >= 44 && key.height >= 44, `${key.name} is ${key.width} x ${key.height}`);
      assert.ok(!overlaps(key, screen), `${key.name} is beside the screen`);
      assert.ok(key.left >= 0 && key.right <= 390.5, `${key.name} stands in the window`);
    }
    console.log(`touch keys upright: ${keys[0].width.toFixed(1)} x ${keys[0].height.toFixed(1)} px`);
    assert.deepEqual(await axeViolations(game), [], "axe-core with the touch keys");
    await game.tab.type("lo");
    await game.waitFor((rows) => rows.some((row) => trimmed(row) === ">lo"), 5000, "the half-typed line");
    await game.tab.tap('#touch-keys [data-key="n"]');
    const answer = await game.waitForAnswer("n");
    assert.deepEqual(answer.filter((row) => row !== "").slice(0, 2).map((row) => row.trim()), lines("eastHall"),
                     "the line was N alone");
    assert.equal((await game.field()).focused, true, "the field keeps the focus, and the keyboard stays up");
    await game.typeLine("i");
    await game.waitForAnswer("i");

    await game.tab.setViewport(844, 390);
    await game.tab.waitForFunction(() => window.innerWidth === 844);
    const sideways = await touchKeys(game);
    const screenSideways = (await measure(game)).screen;
    console.log(`touch keys sideways: ${sideways[0].width.toFixed(1)} x ${sideways[0].height.toFixed(1)} px, ` +
                `the screen ${screenSideways.width.toFixed(1)} x ${screenSideways.height.toFixed(1)} px`);
    for (const key of sideways) {
      assert.ok(key.width >= 44 && key.height >= 44, `sideways ${key.name} is ${key.width} x ${key.height}`);
      assert.ok(!overlaps(key, screenSideways), `sideways ${key.name} is beside the screen`);
    }
  });
});

scenario("on a desktop without touch there are no touch keys, and they take no room", async (engine) => {
  await withGame(engine, {}, async (game) => {
    await game.start();
    await game.takeTheJob();
    const room = await game.tab.evaluate(() => {
      const keys = document.getElementById("touch-keys").getBoundingClientRect();
      return { keys: keys.width * keys.height, controls: document.getElementById("controls").offsetHeight };
    });
    assert.deepEqual(room, { keys: 0, controls: 36 });
  });
});
