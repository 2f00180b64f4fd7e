// The game's page in a headless browser, read the way a player sees it: the
// rows' text and the colours of their spans, straight from the page. Every
// scenario runs in each engine of engines.mjs; a file's games share one
// browser per engine, each game in a context of its own.
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { after, test } from "node:test";
import { fileURLToPath } from "node:url";

import { enginesToRun, launch, sleep } from "./engines.mjs";
import { line, lines } from "./expected_lines.mjs";
import { serveSite } from "./site_server.mjs";

const here = dirname(fileURLToPath(import.meta.url));

export const advert = line("advert");

// The PC's palette as the colour adapter drew it (colour 6 brown, not dark
// yellow), as the page's computed colours.
export const palette = [
  "rgb(0, 0, 0)", "rgb(0, 0, 170)", "rgb(0, 170, 0)", "rgb(0, 170, 170)",
  "rgb(170, 0, 0)", "rgb(170, 0, 170)", "rgb(170, 85, 0)", "rgb(170, 170, 170)",
  "rgb(85, 85, 85)", "rgb(85, 85, 255)", "rgb(85, 255, 85)", "rgb(85, 255, 255)",
  "rgb(255, 85, 85)", "rgb(255, 85, 255)", "rgb(255, 255, 85)", "rgb(255, 255, 255)",
];

export function siteDirectory() {
  const site = process.env.MOONRATTLE_SITE ?? join(here, "..", "..", "build", "web", "site");
  if (!existsSync(join(site, "index.html")))
    throw new Error(`no site in ${site}: build it with cmake --workflow --preset web`);
  return site;
}

const browsers = new Map();  // engine: the promise of its launched browser

function browserFor(engine) {
  if (!browsers.has(engine)) browsers.set(engine, launch(engine));
  return browsers.get(engine);
}

after(async () => {
  for (const browser of browsers.values()) await (await browser).close();
});

// A scenario in each engine that runs, named with the engine. `only`: the
// one engine it needs, with the reason (an API the other lacks); elsewhere
// it is skipped with that reason. `timed`: it measures the page's pace, and
// so must not share the machine with other tests; MOONRATTLE_TIMED=1 runs a
// file's timed scenarios alone, =0 the others (CTest runs the timed ones
// serially), and unset runs them all.
export function scenario(name, body, { only, why, timed = false } = {}) {
  const timedWanted = process.env.MOONRATTLE_TIMED;
  if (timedWanted !== undefined && (timedWanted === "1") !== timed) return;
  for (const engine of enginesToRun()) {
    const skip = only !== undefined && only !== engine ? `${only} only: ${why}` : false;
    test(`${name} [${engine}]`, { skip }, () => body(engine));
  }
}

export const trimmed = (text) => text.replace(/ +$/, "");

// Runs in the page before its scripts: notes each refusal of the page's
// Content-Security-Policy.
function notePolicyViolations() {
  window.policyViolations = [];
  document.addEventListener("securitypolicyviolation", (event) => {
    const { effectiveDirective: directive, blockedURI: blocked, sample } = event;
    window.policyViolations.push({ directive, blocked, sample });
  });
}

// Plays `body(game)` in a new game page (GamePage.open's `options`), which
// must leave the page's console clean, and closes it whatever happens.
export async function withGame(engine, options, body) {
  const game = await GamePage.open(engine, options);
  try {
    await body(game);
    assert.deepEqual(game.consoleProblems, [], "the page's console stays clean");
  } finally {
    await game.close();
  }
}

export class GamePage {
  // `touch`: a touch screen; `phone`: a phone (a mobile viewport and touch),
  // held upright at 390 x 844 when true, else { width, height };
  // `permissions`: such as clipboard-read.
  // `initScript`: run in the page before its own scripts. `site`: a server
  // of the site already running.
  static async open(engine, { initScript, touch = false, phone = false, permissions = [], site } = {}) {
    const server = site ?? (await serveSite(siteDirectory()));
    const browser = await browserFor(engine);
    const size = phone === true ? { width: 390, height: 844 } : phone;
    const device = phone ? { ...size, touch: true, mobile: true, scale: 3 } : { width: 1024, height: 768, touch };
    const initScripts = [notePolicyViolations, ...(initScript ? [initScript] : [])];
    const tab = await browser.newTab({ device, permissions, origin: server.url, initScripts });
    const game = new GamePage(site ? null : server, server.url, tab);
    try {
      await tab.goto(server.url);
      await game.waitForTheStartScreen();
    } catch (error) {
      await game.close();
      throw error;
    }
    return game;
  }

  constructor(server, url, tab) {
    this.server = server;  // when the game runs its own
    this.serverUrl = url;
    this.tab = tab;
  }

  get engine() {
    return this.tab.engine;
  }

  // The page's console errors and warnings and its uncaught errors.
  get consoleProblems() {
    return this.tab.problems;
  }

  async close() {
    await this.tab.close();
    this.server?.close();
  }

  // What the page's Content-Security-Policy has refused so far.
  policyViolations() {
    return this.tab.evaluate(() => window.policyViolations);
  }

  // Loads the page again, as a new visit, and waits for its start screen.
  async visitAgain() {
    await this.tab.reload();
    await this.waitForTheStartScreen();
  }

  waitForTheStartScreen() {
    return this.tab.waitForFunction(() => document.getElementById("start-hint").textContent.startsWith("Press"));
  }

  // The start screen's click: the gesture that lets the page make sound.
  async start() {
    await this.tab.click("#start");
  }

  async rows() {
    return this.tab.evaluate(() => [...document.querySelectorAll("#grid .row")].map((row) => row.textContent));
  }

  // What the page's text field holds (the line being typed) and its caret.
  async field() {
    return this.tab.evaluate(() => {
      const field = document.getElementById("keys");
      return { value: field.value, caret: field.selectionStart, focused: document.activeElement === field };
    });
  }

  // The row and column (1-based) of the cell the cursor is drawn in, as the
  // page lays the rows out: the character whose box holds the cursor's.
  cursorCell() {
    return this.tab.evaluate(() => {
      const cursor = document.getElementById("cursor");
      if (cursor.hidden) return null;
      const box = cursor.getBoundingClientRect();
      const x = box.left + box.width / 2;
      const y = box.top + box.height / 2;
      const range = document.createRange();
      const rows = [...document.querySelectorAll("#grid .row")];
      for (const [index, row] of rows.entries()) {
        let column = 0;
        const walker = document.createTreeWalker(row, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
          for (let at = 0; at < node.length; ++at, ++column) {
            range.setStart(node, at);
            range.setEnd(node, at + 1);
            const cell = range.getBoundingClientRect();
            if (x >= cell.left && x < cell.right && y >= cell.top && y < cell.bottom)
              return { row: index + 1, column: column + 1 };
          }
        }
      }
      return null;
    });
  }

  // Chromium's DevTools protocol (a scenario that asks for it runs in
  // Chromium alone).
  devtools() {
    return this.tab.devtools();
  }

  async text() {
    return (await this.rows()).join("\n");
  }

  // The runs of one row (1..25): each span's text and PC colour number.
  async runs(row) {
    const runs = await this.tab.evaluate(
      (index) =>
        [...document.querySelectorAll("#grid .row")[index - 1].querySelectorAll("span")].map((span) => ({
          text: span.textContent,
          colour: getComputedStyle(span).color,
        })),
      row,
    );
    return runs.map((run) => ({ text: run.text, colour: palette.indexOf(run.colour) }));
  }

  // The PC colour of the strokes at a row and column.
  async colourAt(row, column) {
    let start = 1;
    for (const run of await this.runs(row)) {
      if (column < start + [...run.text].length) return run.colour;
      start += [...run.text].length;
    }
    return -1;
  }

  // Waits until `predicate` holds for the rows; returns what it returned, or
  // the rows when that was true.
  async waitFor(predicate, timeoutMs = 15000, what = "the screen") {
    const until = Date.now() + timeoutMs;
    for (;;) {
      const rows = await this.rows();
      const result = predicate(rows);
      if (result === true) return rows;
      if (result) return result;
      if (Date.now() > until) throw new Error(`timed out waiting for ${what}:\n${rows.map(trimmed).join("\n")}`);
      await sleep(20);
    }
  }

  waitForText(text, timeoutMs) {
    return this.waitFor((rows) => rows.some((row) => row.includes(text)), timeoutMs, JSON.stringify(text));
  }

  async typeLine(line) {
    await this.tab.type(line);
    await this.tab.press("Enter");
  }

  // Waits for the answer to `line` (typed already): the rows between its
  // echo and the bare prompt below it.
  waitForAnswer(line, timeoutMs = 10000) {
    return this.waitFor((rows) => {
      const echo = rows.findLastIndex((row) => trimmed(row) === `>${line}`);
      const prompt = rows.findLastIndex((row) => trimmed(row) === ">");
      return echo >= 0 && prompt > echo ? rows.slice(echo + 1, prompt).map(trimmed) : null;
    }, timeoutMs, `the answer to ${line}`);
  }

  // Cuts the opening's pauses short with key presses until the advert begins,
  // then waits for its question with a bare prompt below it.
  async hurryToTheQuestion() {
    const until = Date.now() + 60000;
    while (!(await this.text()).includes("WANTED") && Date.now() < until) {
      await this.tab.press("x");
      await sleep(100);
    }
    await this.waitForTheQuestion();
  }

  // The question stands with a bare prompt below the advert: keys typed
  // before this are dropped, so nothing is answered earlier.
  async waitForTheQuestion() {
    await this.waitFor((rows) => {
      const at = rows.findLastIndex((row) => trimmed(row) === advert);
      return at >= 0 && at + 1 < rows.length && trimmed(rows[at + 1]) === ">";
    }, 30000, "the question");
  }

  // Starts the game with no keys, so that the titles take their full time,
  // and returns the seconds from the advert's first character to its last,
  // as the page itself notes them (to the millisecond).
  async timeTheAdvert() {
    await this.tab.evaluate((text) => {
      window.advertTimes = {};
      new MutationObserver(() => {
        const rows = [...document.querySelectorAll("#grid .row")].map((row) => row.textContent.replace(/ +$/, ""));
        const now = performance.now();
        if (window.advertTimes.first === undefined && rows.some((row) => row.length > 0 && text.startsWith(row)))
          window.advertTimes.first = now;
        if (window.advertTimes.whole === undefined && rows.includes(text)) window.advertTimes.whole = now;
      }).observe(document.getElementById("grid"), { subtree: true, childList: true, characterData: true });
    }, advert);
    await this.start();
    await this.waitForText(advert, 60000);
    const times = await this.tab.evaluate(() => window.advertTimes);
    return (times.whole - times.first) / 1000;
  }

  // Takes the job and waits for the first prompt below the Living Room.
  async takeTheJob() {
    await this.hurryToTheQuestion();
    await this.typeLine("y");
    await this.waitForText(lines("livingRoom")[0]);
    await this.waitFor((rows) => rows.some((row) => trimmed(row) === ">"), 15000, "the first prompt");
  }
}
