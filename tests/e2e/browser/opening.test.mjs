// The opening in the page: the title lines on the 40-column mode's magenta,
// the banner's joined lines, the advert's pace, the question asked again, and
// the arrival in the PC's colours.
import assert from "node:assert/strict";

import pngjs from "pngjs";

import { line, lines } from "./expected_lines.mjs";
import { advert, palette, scenario, trimmed, withGame } from "./game_page.mjs";

const { PNG } = pngjs;

const titleLines = [4, 9, 14].map((row, index) => [row, lines("titleLines")[index]]);
const boxDrawing = new Set([..." \u2500\u2502\u250C\u2510\u2514\u2518\u251C\u2524\u252C\u2534\u253C"]);

const backgrounds = (game) =>
  game.tab.evaluate(() => [
    getComputedStyle(document.getElementById("screen")).backgroundColor,
    getComputedStyle(document.body).backgroundColor,
  ]);

// Whether some column of the screenshot is lit without a break from the
// middle of row `first` to the middle of row `last`: the banner's vertical
// strokes, if the rows' glyphs meet.
async function strokeRunsThrough(game, first, last) {
  const box = await game.tab.boundingBox("#screen");
  const rowHeight = box.height / 25;
  const top = Math.round(box.y + (first - 0.5) * rowHeight);
  const bottom = Math.round(box.y + (last - 0.5) * rowHeight);
  const png = await game.tab.screenshot({ x: box.x, y: top, width: box.width, height: bottom - top });
  // (Read here: the page's policy lets it load no picture but the site's.)
  const { width, height, data } = PNG.sync.read(png);
  const lit = (x, y) => data[(y * width + x) * 4] > 128;
  for (let x = 0; x < width; ++x) {
    let y = 0;
    while (y < height && lit(x, y)) ++y;
    if (y === height) return true;
  }
  return false;
}

scenario("a run of each of the sixteen colour classes shows the colour adapter's colour", async (engine) => {
  await withGame(engine, {}, async (game) => {
    const shown = await game.tab.evaluate(() => {
      const run = document.querySelector("#grid .row").appendChild(document.createElement("span"));
      const colours = [];
      for (let colour = 0; colour < 16; ++colour) {
        run.className = `c${colour}`;
        colours.push(getComputedStyle(run).color);
      }
      run.remove();
      return colours;
    });
    assert.deepEqual(shown, palette);
  });
});

scenario("the title lines come to rest on rows 4, 9 and 14 in white on magenta, the margin magenta too",
         async (engine) => {
  await withGame(engine, {}, async (game) => {
    await game.start();
    const rows = await game.waitFor((rows) => titleLines.every(([row, text]) => trimmed(rows[row - 1]) === text), 30000,
                                    "the three title lines");
    assert.equal(rows[0].length, 40, "the 40-column mode");
    for (const [row] of titleLines) assert.equal(await game.colourAt(row, 20), 15);
    assert.deepEqual(await backgrounds(game), ["rgb(170, 0, 170)", "rgb(170, 0, 170)"]);
    assert.equal(await game.tab.isHidden("#cursor"), true, "no cursor while no line is read");

    // The grid fills a 4:3 screen as large as the window allows beside the
    // buttons' strip below it (36 px), and follows a resize; the buttons
    // never cover it.
    const boxes = () =>
      game.tab.evaluate(() =>
        ["screen", "grid", "controls"].map((id) => {
          const { x, y, width, height } = document.getElementById(id).getBoundingClientRect();
          return [x, y, width, height].map(Math.round);
        }));
    assert.deepEqual(await boxes(), [[24, 0, 976, 732], [24, 0, 976, 732], [0, 732, 1024, 36]]);
    // (Measured once the page has laid itself out for the new size: a
    // listener after its own notes the size each resize came with.)
    await game.tab.evaluate(() =>
      window.addEventListener("resize", () => { window.laidOutFor = `${innerWidth}x${innerHeight}`; }));
    await game.tab.setViewport(800, 900);
    await game.tab.waitForFunction(() => window.laidOutFor === "800x900");
    assert.deepEqual(await boxes(), [[0, 132, 800, 600], [0, 132, 800, 600], [0, 732, 800, 36]]);
  });
});

scenario("the banner stands on rows 10 to 12 in box-drawing lines that join, on black", async (engine) => {
  await withGame(engine, {}, async (game) => {
    await game.start();
    const rows = await game.waitFor((rows) => rows[9].includes("\u2500"), 60000, "the banner");
    for (const row of rows.slice(9, 12)) {
      assert.equal(row.slice(0, 12), " ".repeat(12));
      assert.equal(row.slice(70), " ".repeat(10), "70 columns of banner");
      assert.ok([...row].every((character) => boxDrawing.has(character)), row);
      assert.ok(row.slice(12, 70).trim().length > 40, row);
    }
    assert.equal(rows[0].length, 80, "the 80-column mode");
    assert.deepEqual(await backgrounds(game), ["rgb(0, 0, 0)", "rgb(0, 0, 0)"]);
    assert.ok(await strokeRunsThrough(game, 10, 12), "a vertical stroke runs unbroken through the three rows");
  });
});

scenario("the advert types itself from its first character to its question in about 5.6 seconds", async (engine) => {
  await withGame(engine, {}, async (game) => {
    const seconds = await game.timeTheAdvert();
    console.log(`the advert typed itself in ${seconds.toFixed(3)} s`);
    assert.ok(Math.abs(seconds - 5.6) <= 0.15 * 5.6, `${seconds} s`);
  });
}, { timed: true });

scenario("a bad answer is asked again; y brings the arrival and the Living Room in grey with a light green prompt",
         async (engine) => {
  await withGame(engine, {}, async (game) => {
    await game.start();
    await game.hurryToTheQuestion();
    await game.typeLine("maybe");
    await game.waitFor((rows) => {
      const at = rows.findLastIndex((row) => trimmed(row) === ">maybe");
      return at >= 0 && trimmed(rows[at + 1]) === line("askedAgain") && trimmed(rows[at + 2]) === ">";
    }, 10000, "the question asked again");
    await game.typeLine("y");
    const rows = await game.waitFor((rows) => rows.some((row) => trimmed(row) === ">"), 10000, "the first prompt");
    assert.ok(rows.some((row) => row.startsWith(lines("arrival")[2])));
    const livingRoom = rows.findIndex((row) => row.startsWith(lines("livingRoom")[0])) + 1;
    assert.ok(livingRoom > 0);
    const prompt = rows.findIndex((row) => trimmed(row) === ">") + 1;
    assert.deepEqual((await game.runs(livingRoom)).map((run) => run.colour), [7]);
    assert.equal(await game.colourAt(prompt, 1), 10);
    await game.tab.type("look");
    await game.waitFor((rows) => trimmed(rows[prompt - 1]) === ">look", 5000, "the echo");
    assert.equal(await game.colourAt(prompt, 3), 10, "the line typed is light green too");
    const cursorColour = () => getComputedStyle(document.getElementById("cursor")).backgroundColor;
    assert.equal(await game.tab.isHidden("#cursor"), false, "the cursor shows while a line is read");
    assert.equal(await game.tab.evaluate(cursorColour), palette[7], "past the line, on a blank cell's grey");
    await game.tab.press("Home");  // onto the line's light green l
    await game.tab.waitForFunction(
      (colour) => getComputedStyle(document.getElementById("cursor")).backgroundColor === colour, palette[10], 5000);
  });
});

scenario("a key starts the game; refusing the job leaves the last screen standing with a way to play again",
         async (engine) => {
  await withGame(engine, {}, async (game) => {
    await game.tab.press("Space");
    await game.waitForText(lines("titleLines")[0].trim(), 15000);
    await game.hurryToTheQuestion();
    await game.typeLine("n");
    await game.waitForText(line("wiseDecision"));
    await game.tab.waitForSelector("#again:not([hidden])", 10000);
    const rows = await game.rows();
    assert.ok(rows.some((row) => trimmed(row) === advert), "the last screen stays");
    assert.ok(rows.some((row) => trimmed(row) === ">n"));
    await game.tab.click("#again");
    await game.waitForText(lines("titleLines")[0].trim(), 15000);
    assert.equal(await game.tab.isHidden("#again"), true);
  });
});
