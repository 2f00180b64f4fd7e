// The game's page in headless Chromium, read the way a player sees it: the
// rows' text and the colours of their spans, straight from the page.
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { chromium } from "playwright-core";

import { line, lines } from "./expected_lines.mjs";
import { serveSite } from "./site_server.mjs";

const here = dirname(fileURLToPath(import.meta.url));

export const advert = line("advert");

// The PC's palette as the page's computed colours.
const palette = [
  "rgb(0, 0, 0)", "rgb(0, 0, 170)", "rgb(0, 170, 0)", "rgb(0, 170, 170)",
  "rgb(170, 0, 0)", "rgb(170, 0, 170)", "rgb(170, 85, 0)", "rgb(170, 170, 170)",
  "rgb(85, 85, 85)", "rgb(85, 85, 255)", "rgb(85, 255, 85)", "rgb(85, 255, 255)",
  "rgb(255, 85, 85)", "rgb(255, 85, 255)", "rgb(255, 255, 85)", "rgb(255, 255, 255)",
];

function siteDirectory() {
  const site = process.env.MOONRATTLE_SITE ?? join(here, "..", "..", "build", "web", "site");
  if (!existsSync(join(site, "index.html")))
    throw new Error(`no site in ${site}: build it with cmake --workflow --preset web`);
  return site;
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"]).toString().trim();
}

export const trimmed = (text) => text.replace(/ +$/, "");

export class GamePage {
  // `touch`: a touch screen, as a phone's; `phone`: a phone held upright
  // (390 x 844, a mobile viewport and touch); `permissions`: such as
  // clipboard-read.
  static async open({ initScript, touch = false, phone = false, permissions = [] } = {}) {
    const server = await serveSite(siteDirectory());
    const browser = await chromium.launch({ executablePath: chromiumPath() });
    const device = phone
      ? { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 }
      : { viewport: { width: 1024, height: 768 }, hasTouch: touch };
    const page = await browser.newPage(device);
    if (permissions.length > 0) await page.context().grantPermissions(permissions, { origin: server.url });
    const game = new GamePage(server, browser, page);
    page.on("console", (message) => {
      if (message.type() === "error" || message.type() === "warning") game.consoleProblems.push(message.text());
    });
    page.on("pageerror", (error) => game.consoleProblems.push(error.message));
    if (initScript) await page.addInitScript(initScript);
    await page.goto(server.url);
    await page.waitForFunction(() => document.getElementById("start-hint").textContent.startsWith("Press"));
    return game;
  }

  constructor(server, browser, page) {
    this.server = server;
    this.browser = browser;
    this.page = page;
    this.consoleProblems = [];
  }

  async close() {
    await this.browser.close();
    this.server.close();
  }

  // The start screen's click: the gesture that lets the page make sound.
  async start() {
    await this.page.click("#start");
  }

  async rows() {
    return this.page.evaluate(() => [...document.querySelectorAll("#grid .row")].map((row) => row.textContent));
  }

  // What the page's text field holds (the line being typed) and its caret.
  async field() {
    return this.page.evaluate(() => {
      const field = document.getElementById("keys");
      return { value: field.value, caret: field.selectionStart, focused: document.activeElement === field };
    });
  }

  async devtools() {
    this.cdp ??= await this.page.context().newCDPSession(this.page);
    return this.cdp;
  }

  async text() {
    return (await this.rows()).join("\n");
  }

  // The runs of one row (1..25): each span's text and PC colour number.
  async runs(row) {
    const runs = await this.page.evaluate(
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
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  }

  waitForText(text, timeoutMs) {
    return this.waitFor((rows) => rows.some((row) => row.includes(text)), timeoutMs, JSON.stringify(text));
  }

  async typeLine(line) {
    await this.page.keyboard.type(line);
    await this.page.keyboard.press("Enter");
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
      await this.page.keyboard.press("x");
      await new Promise((resolve) => setTimeout(resolve, 100));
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
    await this.page.evaluate((text) => {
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
    const times = await this.page.evaluate(() => window.advertTimes);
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
