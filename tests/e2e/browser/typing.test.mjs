// Every way of typing into the page: an input method's compositions (a
// desktop's and a phone keyboard's: the line shows what is composed and
// follows the field's corrections, caret and deletions), a paste, a
// selection copied with Ctrl+C, and Alt's shortcuts left to the browser.
import assert from "node:assert/strict";

import { line, lines } from "./expected_lines.mjs";
import { sleep } from "./engines.mjs";
import { scenario, trimmed, withGame } from "./game_page.mjs";

const promptRow = (rows) => trimmed(rows.findLast((row) => row.startsWith(">")) ?? "");

async function waitForPrompt(game, text, what = `the line ${text}`) {
  return game.waitFor((rows) => promptRow(rows) === text, 5000, what);
}

// The game's line as drawn (after the prompt), its cursor's cell, and the
// field's text and caret.
async function lineAndField(game) {
  const rows = await game.rows();
  const row = rows.findLastIndex((text) => text.startsWith(">"));
  return { row: row + 1, line: trimmed(rows[row]).slice(1), cursor: await game.cursorCell(), field: await game.field() };
}

// Waits until the game's line is drawn as the field holds it, the cursor on
// the field's caret; returns the field.
async function waitForLineAsField(game, what) {
  const until = Date.now() + 5000;
  for (;;) {
    const seen = await lineAndField(game);
    const { value, caret } = seen.field;
    if (seen.line === trimmed(value) && seen.cursor?.row === seen.row && seen.cursor?.column === 2 + caret)
      return seen.field;
    if (Date.now() > until) throw new Error(`${what}: the line and the field differ: ${JSON.stringify(seen)}`);
    await sleep(20);
  }
}

// Counts the bells the page rings, from before its scripts run.
function countBells() {
  window.bells = 0;
  document.addEventListener("DOMContentLoaded", () => {
    const ring = MoonrattleSpeaker.bell;
    MoonrattleSpeaker.bell = () => {
      ++window.bells;
      ring();
    };
  });
}

// (WebDriver has no input method: these run in Chromium alone.)
const imeOnly = {
  only: "chromium",
  why: "an input method's compositions come only through Chromium's DevTools protocol (Input.imeSetComposition)",
};

scenario("a composition's committed text is typed once, wherever the input method composed it", async (engine) => {
  await withGame(engine, {}, async (game) => {
    await game.start();
    await game.takeTheJob();
    const ime = await game.devtools();
    await game.tab.type("get ke");
    await waitForPrompt(game, ">get ke");
    await game.tab.waitForFunction(() => document.getElementById("keys").value === "get ke");  // by the next frame
    assert.deepEqual(await game.field(), { value: "get ke", caret: 6, focused: true }, "the field holds the line");

    // As a phone keyboard does: the word before the cursor is taken up
    // again, composed on, and committed whole.
    await ime.send("Input.imeSetComposition", { text: "ke", selectionStart: 2, selectionEnd: 2,
                                                replacementStart: 4, replacementEnd: 6 });
    await ime.send("Input.imeSetComposition", { text: "key", selectionStart: 3, selectionEnd: 3 });
    await waitForPrompt(game, ">get key", "what it composes, shown as it is composed");
    await ime.send("Input.insertText", { text: "key" });
    await waitForPrompt(game, ">get key", "the composed word, its last letter typed once");

    // A dead key's accent, then text the code page lacks, which is dropped.
    await ime.send("Input.imeSetComposition", { text: " \u00B4", selectionStart: 2, selectionEnd: 2 });
    await ime.send("Input.insertText", { text: " \u00E9" });
    await waitForPrompt(game, ">get key \u00E9");
    await ime.send("Input.imeSetComposition", { text: "\u4F60\u597D", selectionStart: 2, selectionEnd: 2 });
    await ime.send("Input.insertText", { text: "\u4F60\u597D" });
    await game.tab.press("End");  // a key after it, so that anything typed would show by now
    await game.tab.waitForFunction(() => document.getElementById("keys").value === "get key \u00E9");
    assert.equal(promptRow(await game.rows()), ">get key \u00E9");
    await game.tab.press("Backspace");
    await game.tab.press("Backspace");
    await game.tab.press("Enter");
    await game.waitForAnswer("get key");
  });
}, imeOnly);

scenario("on a phone, a word composed letter by letter shows in the line as typing shows it, and is typed once",
         async (engine) => {
  await withGame(engine, { phone: true }, async (game) => {
    await game.tab.tap("#start");
    await game.takeTheJob();
    const ime = await game.devtools();
    await game.tab.type("go ");
    const { row } = await lineAndField(game);
    const typedColour = await game.colourAt(row, 2);
    for (const composed of ["l", "lo", "loo", "look"]) {
      await ime.send("Input.imeSetComposition", { text: composed, selectionStart: composed.length,
                                                  selectionEnd: composed.length });
      const field = await waitForLineAsField(game, `${composed} composed`);
      assert.deepEqual(field, { value: `go ${composed}`, caret: 3 + composed.length, focused: true });
      for (let column = 2; column < 5 + composed.length; ++column)
        assert.equal(await game.colourAt(row, column), typedColour, `column ${column} in the typed colour`);
    }
    await ime.send("Input.imeSetComposition", { text: "lock", selectionStart: 4, selectionEnd: 4 });
    await waitForPrompt(game, ">go lock", "a composition changed redraws the line");
    await ime.send("Input.insertText", { text: "look" });
    await waitForPrompt(game, ">go look", "its commit, typed once");
    await waitForLineAsField(game, "the committed word");
    await ime.send("Input.imeSetComposition", { text: "x", selectionStart: 1, selectionEnd: 1 });
    await waitForPrompt(game, ">go lookx");
    await ime.send("Input.imeSetComposition", { text: "", selectionStart: 0, selectionEnd: 0 });
    await waitForPrompt(game, ">go look", "a composition cancelled takes its letters back");
    await game.tab.press("Escape");
    await game.typeLine("i");
    await game.waitForAnswer("i");
  });
}, imeOnly);

scenario("on a phone, Enter inside an open composition submits the composed line once and ends the composition",
         async (engine) => {
  await withGame(engine, { phone: true }, async (game) => {
    await game.tab.tap("#start");
    await game.takeTheJob();
    const ime = await game.devtools();
    const unidentified = { key: "Unidentified", code: "", windowsVirtualKeyCode: 229 };
    const ways = [
      { how: "Enter as a named key (keyCode 13)", line: "i", press: async () => {
        await ime.send("Input.dispatchKeyEvent", { type: "keyDown", key: "Enter", code: "Enter",
                                                    windowsVirtualKeyCode: 13, text: "\r" });
        await ime.send("Input.dispatchKeyEvent", { type: "keyUp", key: "Enter", code: "Enter",
                                                    windowsVirtualKeyCode: 13 });
      } },
      { how: "an unnamed key and a line break (keydown 229, insertLineBreak)", line: "n", press: async () => {
        await ime.send("Input.dispatchKeyEvent", { type: "keyDown", ...unidentified });
        await game.tab.evaluate(() => document.getElementById("keys").dispatchEvent(
          new InputEvent("beforeinput", { inputType: "insertLineBreak", bubbles: true, cancelable: true })));
        await ime.send("Input.dispatchKeyEvent", { type: "keyUp", ...unidentified });
      } },
    ];
    for (const { how, line: typed, press } of ways) {
      await ime.send("Input.imeSetComposition", { text: typed, selectionStart: 1, selectionEnd: 1 });
      await waitForPrompt(game, `>${typed}`, `${how}: the composed letter`);
      await press();
      await game.waitForAnswer(typed);
      const rows = (await game.rows()).map(trimmed);
      assert.equal(rows.filter((row) => row === `>${typed}`).length, 1, `${how}: answered once`);
      assert.equal((await game.field()).value, "", `${how}: the field emptied with the line`);
      await ime.send("Input.imeSetComposition", { text: "x", selectionStart: 1, selectionEnd: 1 });
      await waitForPrompt(game, ">x", `${how}: the next word composed anew, not on the last`);
      await ime.send("Input.insertText", { text: "x" });
      await game.tab.press("Backspace");
      await waitForPrompt(game, ">");
    }
  });
}, imeOnly);

scenario("on a phone, the line follows the field through corrections of earlier words, caret moves and deletions",
         async (engine) => {
  await withGame(engine, { phone: true }, async (game) => {
    await game.tab.tap("#start");
    await game.takeTheJob();
    const ime = await game.devtools();
    const inField = (fn, arg) => game.tab.evaluate(fn, arg);
    const steps = [
      { what: "a word committed with its space", value: "lok ", act: async () => {
        await ime.send("Input.imeSetComposition", { text: "lok", selectionStart: 3, selectionEnd: 3 });
        await ime.send("Input.insertText", { text: "lok" });
        await ime.send("Input.insertText", { text: " " });
      } },
      { what: "the word replaced by the keyboard's correction", value: "look ", act: async () => {
        await ime.send("Input.imeSetComposition", { text: "look", selectionStart: 4, selectionEnd: 4,
                                                    replacementStart: 0, replacementEnd: 3 });
        await ime.send("Input.insertText", { text: "look" });
        await inField(() => document.getElementById("keys").setSelectionRange(5, 5));
      } },
      { what: "a letter after it", value: "look x", act: () => ime.send("Input.insertText", { text: "x" }) },
      { what: "the caret moved back", value: "look x", act: () =>
        inField(() => document.getElementById("keys").setSelectionRange(2, 2)) },
      { what: "a letter typed there", value: "loYok x", act: () => ime.send("Input.insertText", { text: "Y" }) },
      { what: "several characters deleted backwards at once", value: "lo x", act: () => inField(() => {
        document.getElementById("keys").setSelectionRange(2, 5);
        document.execCommand("delete");
      }) },
      { what: "a word deleted backwards from the end", value: "lo ", act: () => inField(() => {
        const field = document.getElementById("keys");
        field.setSelectionRange(field.value.length, field.value.length);
        document.execCommand("deleteWordBackward") || document.execCommand("delete");
      }) },
    ];
    for (const { what, value, act } of steps) {
      await act();
      await game.tab.waitForFunction((value) => document.getElementById("keys").value === value, value, 5000)
        .catch(async () => assert.fail(`${what}: the field holds ${JSON.stringify((await game.field()).value)}`));
      await waitForLineAsField(game, what);
    }
  });
}, imeOnly);

scenario("a composed character the PC cannot type rings the bell once and is left out", async (engine) => {
  await withGame(engine, { phone: true, initScript: countBells }, async (game) => {
    await game.tab.tap("#start");
    await game.takeTheJob();
    const ime = await game.devtools();
    const before = await game.tab.evaluate(() => window.bells);
    await game.tab.type("go ");
    await ime.send("Input.imeSetComposition", { text: "\u4F60\u597D", selectionStart: 2, selectionEnd: 2 });
    await ime.send("Input.insertText", { text: "\u4F60\u597D" });
    await game.tab.waitForFunction(() => document.getElementById("keys").value === "go ");
    await waitForLineAsField(game, "the line without them");
    assert.equal(await game.tab.evaluate(() => window.bells), before + 1, "one bell for the whole composition");
  });
}, imeOnly);

scenario("on a phone, a keyboard that composes every word (keydown 229) answers the job question",
         async (engine) => {
  await withGame(engine, { phone: true }, async (game) => {
    await game.tab.tap("#start");
    await game.hurryToTheQuestion();
    const ime = await game.devtools();
    const unidentified = { key: "Unidentified", code: "", windowsVirtualKeyCode: 229 };
    // The keyboard's sequence for "y" and its Enter, as an Android keyboard
    // sends them: an unnamed key down, the composition, its commit, then
    // Enter as a named key.
    await ime.send("Input.dispatchKeyEvent", { type: "keyDown", ...unidentified });
    await ime.send("Input.imeSetComposition", { text: "y", selectionStart: 1, selectionEnd: 1 });
    await ime.send("Input.dispatchKeyEvent", { type: "keyUp", ...unidentified });
    await ime.send("Input.dispatchKeyEvent", { type: "keyDown", ...unidentified });
    await ime.send("Input.insertText", { text: "y" });
    await ime.send("Input.dispatchKeyEvent", { type: "keyUp", ...unidentified });
    await waitForPrompt(game, ">y");
    await ime.send("Input.dispatchKeyEvent", { type: "keyDown", key: "Enter", code: "Enter",
                                                windowsVirtualKeyCode: 13, text: "\r" });
    await ime.send("Input.dispatchKeyEvent", { type: "keyUp", key: "Enter", code: "Enter",
                                                windowsVirtualKeyCode: 13 });
    const rows = await game.waitFor((rows) => rows.some((row) => trimmed(row) === lines("livingRoom")[0]) ||
                                              rows.some((row) => trimmed(row) === line("askedAgain")), 10000, "the answer");
    assert.ok(!rows.some((row) => trimmed(row) === line("askedAgain")), "y was taken, not asked again");
  });
}, imeOnly);

scenario("a paste is typed as keys: a line break is Enter, the line's 255 characters hold", async (engine) => {
  await withGame(engine, { permissions: ["clipboard-read", "clipboard-write"], initScript: countBells },
                 async (game) => {
    await game.start();
    await game.takeTheJob();
    const bellsBefore = await game.tab.evaluate(() => window.bells);
    const paste = async (text) => {
      await game.tab.evaluate((text) => navigator.clipboard.writeText(text), text);
      await game.tab.press("Control+V");
    };
    await paste("get spray can\r\nn\u20AC");
    await game.waitFor((rows) => {
      const echo = rows.findLastIndex((row) => trimmed(row) === ">get spray can");
      return echo >= 0 && rows.slice(echo).some((row) => trimmed(row) === line("sprayCanTaken")) &&
             promptRow(rows) === ">n";
    }, 10000, "the first line's answer, and the second line typed (the euro sign dropped) but not entered");
    assert.equal(await game.tab.evaluate(() => window.bells), bellsBefore + 1, "the euro sign rang the bell, once");
    await game.tab.press("Backspace");
    await paste("x".repeat(300));
    await game.tab.waitForFunction(() => document.getElementById("keys").value.length === 255);
    await game.tab.press("x");  // one key more, after the paste's
    await game.tab.press("Home");
    await game.tab.waitForFunction(() => document.getElementById("keys").selectionStart === 0);
    assert.equal((await game.field()).value, "x".repeat(255), "the line holds no more than 255");

    // A right click opens the menu of the field, which offers Paste.
    await game.tab.evaluate(() => {
      window.addEventListener("contextmenu", (event) => {
        window.menuOf = event.target.id;
        event.preventDefault();
      }, { once: true });
    });
    const screen = await game.tab.boundingBox("#screen");
    await game.tab.mouse.click(screen.x + screen.width / 3, screen.y + screen.height / 4, "right");
    assert.equal(await game.tab.evaluate(() => window.menuOf), "keys");
  });
});

// The page coordinates of the characters `from` to `to` (0-based) of a row.
async function charactersAt(game, row, from, to) {
  return game.tab.evaluate(({ row, from, to }) => {
    const text = document.querySelectorAll("#grid .row")[row].firstChild.firstChild;
    const range = document.createRange();
    const point = (offset) => {
      range.setStart(text, offset);
      range.setEnd(text, offset + 1);
      const rect = range.getBoundingClientRect();
      return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 };
    };
    return [point(from), point(to)];
  }, { row, from, to });
}

scenario("a drag's selection stands and Ctrl+C copies it without reaching the game; a click gives the game the keys",
         async (engine) => {
  await withGame(engine, { permissions: ["clipboard-read", "clipboard-write"] }, async (game) => {
    await game.start();
    await game.takeTheJob();
    const rows = await game.rows();
    const row = rows.findIndex((text) => trimmed(text) === lines("livingRoom")[0]);
    const dragged = lines("livingRoom")[0].slice(0, 32);  // its first 32 characters
    const [first, last] = await charactersAt(game, row, 0, 31);
    const mouse = game.tab.mouse;
    await mouse.move(first.x - 2, first.y);
    await mouse.down();
    await mouse.move(last.x + 2, last.y, 5);
    await mouse.up();
    assert.equal(await game.tab.evaluate(() => getSelection().toString()), dragged);
    await game.tab.press("Control+c");
    assert.equal(await game.tab.evaluate(() => navigator.clipboard.readText()), dragged);
    assert.equal(await game.tab.evaluate(() => getSelection().toString()), dragged, "the selection still stands");

    // A double-click selects a word, which stays selected; the keys still play.
    const room = lines("livingRoom")[0].slice(7, 11);
    const [word] = await charactersAt(game, row, 8, 8);
    await mouse.dblclick(word.x, word.y);
    assert.equal(await game.tab.evaluate(() => getSelection().toString().trim()), room);
    await game.tab.press("Control+c");
    assert.equal(await game.tab.evaluate(() => navigator.clipboard.readText()).then((text) => text.trim()), room);
    await game.tab.type("i");
    await game.tab.press("Enter");
    await game.waitForAnswer("i");
    assert.ok(!(await game.text()).includes(line("breakMark")));
    assert.equal((await game.field()).focused, true, "typing gave the game its field back");

    // A plain click gives the game the keyboard; Ctrl+C then breaks in.
    await mouse.click(word.x, word.y);
    assert.equal((await game.field()).focused, true);
    assert.equal(await game.tab.evaluate(() => getSelection().toString()), "");
    await game.tab.press("Control+c");
    await game.waitForText(line("breakMark"));
    await game.tab.waitForSelector("#again:not([hidden])", 10000);
  });
});

scenario("Alt's keys are left to the browser: Alt+Left goes back, Alt+D and Alt+F type nothing", async (engine) => {
  await withGame(engine, {}, async (game) => {
    await game.start();
    await game.takeTheJob();
    // A listener after the page's notes what the page did with each key, and
    // then keeps the browser from leaving the page.
    await game.tab.evaluate(() => {
      window.keptFromTheBrowser = [];
      window.addEventListener("keydown", (event) => {
        if (!event.altKey || event.key === "Alt") return;
        window.keptFromTheBrowser.push([event.key, event.defaultPrevented]);
        event.preventDefault();
      });
    });
    await game.tab.type("go");
    for (const key of ["Alt+ArrowLeft", "Alt+d", "Alt+f", "Alt+ArrowRight"]) await game.tab.press(key);
    await game.tab.type("ne");
    await waitForPrompt(game, ">gone");
    assert.deepEqual(await game.tab.evaluate(() => window.keptFromTheBrowser),
                     [["ArrowLeft", false], ["d", false], ["f", false], ["ArrowRight", false]]);
  });
});
