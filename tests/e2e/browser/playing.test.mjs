// Playing in the page: a walk, taking and the inventory, a line edited with
// the editing keys, Q and Ctrl+C, each ending with the last screen standing.
import assert from "node:assert/strict";

import { line, lines } from "./expected_lines.mjs";
import { scenario, trimmed, withGame } from "./game_page.mjs";

function withTheJobTaken(engine, body) {
  return withGame(engine, {}, async (game) => {
    await game.start();
    await game.takeTheJob();
    await body(game);
  });
}

// Types a line and returns the rows of its answer, up to the next prompt.
async function answerTo(game, line) {
  await game.typeLine(line);
  return game.waitForAnswer(line);
}

scenario("a key typed rewrites only its own row", async (engine) => {
  await withTheJobTaken(engine, async (game) => {
    await game.tab.evaluate(() => {
      window.changedRows = new Set();
      new MutationObserver((mutations) => {
        for (const mutation of mutations) {
          const row = mutation.target.nodeType === Node.ELEMENT_NODE ? mutation.target.closest(".row")
                                                                     : mutation.target.parentElement.closest(".row");
          if (row) window.changedRows.add([...row.parentElement.children].indexOf(row) + 1);
        }
      }).observe(document.getElementById("grid"), { subtree: true, childList: true, characterData: true });
    });
    await game.tab.type("w");
    const rows = await game.waitFor((rows) => rows.some((row) => trimmed(row) === ">w"), 5000, "the echo");
    const prompt = rows.findIndex((row) => trimmed(row) === ">w") + 1;
    assert.deepEqual(await game.tab.evaluate(() => [...window.changedRows]), [prompt]);
  });
});

scenario("characters of the code page from a layout's keys and from text input; others type nothing",
         async (engine) => {
  await withTheJobTaken(engine, async (game) => {
    // A key of a layout that has the letter, as the browser reports it.
    await game.tab.pressCharacterKey("\u00E9");
    await game.tab.insertText("\u00FF\u20AC!");  // the euro sign is not in the code page
    await game.waitFor((rows) => rows.some((row) => trimmed(row) === ">\u00E9\u00FF!"), 5000, "the echo");
  });
});

scenario("a walk, GET and I", async (engine) => {
  await withTheJobTaken(engine, async (game) => {
    assert.ok((await answerTo(game, "get spray can")).includes(line("sprayCanTaken")));
    assert.ok((await answerTo(game, "n")).some((row) => row.startsWith(lines("eastHall")[0])));
    const inventory = await answerTo(game, "i");
    assert.deepEqual(inventory.filter((row) => row !== ""),
                     [line("carrying"), "A spray can"]);
  });
});

scenario("a line edited with Home, Insert, Ctrl+Left and Delete", async (engine) => {
  await withTheJobTaken(engine, async (game) => {
    const keys = game.tab;
    await keys.type("et sprayy can");
    await keys.press("Home");
    await keys.press("Insert");
    const insertCursor = await game.tab.evaluate(() => document.getElementById("cursor").style.height);
    await keys.type("g");  // pushes the rest to the right: "get sprayy can"
    await keys.press("End");
    const underline = await game.tab.evaluate(() => document.getElementById("cursor").style.height);
    assert.ok(parseFloat(insertCursor) > parseFloat(underline), "the insert state's cursor is taller");
    await keys.press("Control+ArrowLeft");  // to "can"
    await keys.press("Control+ArrowLeft");  // to "sprayy"
    for (let i = 0; i < 5; ++i) await keys.press("ArrowRight");
    await keys.press("Delete");  // the second y
    await game.waitFor((rows) => rows.some((row) => trimmed(row) === ">get spray can"), 5000, "the edited line");
    await keys.press("Tab");  // spaces up to column 16 of the line
    assert.equal(await game.tab.evaluate(() => document.activeElement.id), "keys", "Tab keeps the focus");
    for (let i = 0; i < 3; ++i) await keys.press("Backspace");
    await keys.press("Enter");
    await game.waitForText(line("sprayCanTaken"));
  });
});

scenario("Q ends the game with its last screen and a way to play again", async (engine) => {
  await withTheJobTaken(engine, async (game) => {
    await game.typeLine("q");
    await game.waitForText(line("farewell"));
    await game.tab.waitForSelector("#again:not([hidden])", 10000);
    assert.ok((await game.rows()).some((row) => trimmed(row) === ">q"));
    assert.equal(await game.tab.isHidden("#cursor"), true);
  });
});

scenario("Ctrl+C prints *Break* below the line being typed and ends the game", async (engine) => {
  await withTheJobTaken(engine, async (game) => {
    await game.tab.type("get");
    await game.tab.press("Control+c");
    await game.waitFor((rows) => {
      const at = rows.findLastIndex((row) => trimmed(row) === line("breakMark"));
      return at > 0 && trimmed(rows[at - 1]) === ">get";
    }, 10000, line("breakMark"));
    await game.tab.waitForSelector("#again:not([hidden])", 10000);
  });
});

scenario("on a touch screen a tap starts the game, a tap on the screen takes the keyboard, and its text is typed",
         async (engine) => {
  await withGame(engine, { touch: true }, async (game) => {
    await game.tab.tap("#start");
    await game.waitForText(lines("titleLines")[0].trim(), 15000);
    await game.tab.evaluate(() => document.activeElement.blur());
    await game.tab.tap("#screen");
    assert.equal(await game.tab.evaluate(() => document.activeElement.id), "keys", "the keyboard's text field");
    // A touch keyboard sends text as input events, not as named keys.
    await game.tab.insertText("xyz");
    await game.hurryToTheQuestion();
    await game.tab.insertText("y");
    await game.tab.press("Enter");
    await game.waitForText(lines("livingRoom")[0]);
    await game.waitFor((rows) => rows.some((row) => trimmed(row) === ">"), 15000, "the first prompt");
    await game.tab.insertText("look");
    await game.waitFor((rows) => rows.some((row) => trimmed(row) === ">look"), 5000, "the text typed");
  });
});
