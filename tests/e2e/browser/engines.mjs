// The two browser engines the page is tested in, behind one small interface:
// Chromium through playwright-core, and Firefox (Debian's firefox-esr)
// through puppeteer-core over WebDriver BiDi. A test drives a Tab and never
// sees which library is underneath, except where it asks for an engine's own
// API (Chromium's DevTools protocol) and says so.
//
// MOONRATTLE_ENGINE picks the engines a test file runs on (a comma list;
// CTest runs each file once per engine); by default both. CHROMIUM and
// FIREFOX name the browsers' programs; by default they are found on PATH.
import { execFileSync } from "node:child_process";

export const engineNames = ["chromium", "firefox"];

export function enginesToRun() {
  const chosen = (process.env.MOONRATTLE_ENGINE ?? engineNames.join(",")).split(",").filter(Boolean);
  for (const engine of chosen) if (!engineNames.includes(engine)) throw new Error(`no engine called ${engine}`);
  return chosen;
}

function programPath(variable, names) {
  if (process.env[variable]) return process.env[variable];
  const lookup = names.map((name) => `command -v ${name}`).join(" || ");
  return execFileSync("sh", ["-c", lookup]).toString().trim();
}

// As root (a container, a CI runner) the browsers' own sandboxes cannot
// drop privileges: Chromium is then started without its sandbox, as it
// demands. Firefox's content sandbox copes as root and as anyone else.
const asRoot = typeof process.getuid === "function" && process.getuid() === 0;

// A pause between two looks at a condition polled for: never a wait in place
// of one.
export function sleep(milliseconds) {
  return new Promise((resolve) => setTimeout(resolve, milliseconds));
}

// "Control+ArrowLeft" as its modifiers and its key.
function chord(keys) {
  const parts = keys.split("+");
  return { modifiers: parts.slice(0, -1), key: parts.at(-1) };
}

// What a tab can be asked, the same in both engines. Rectangles and
// viewports are CSS pixels; evaluate and waitForFunction take one argument.
// Both libraries' pages answer these alike.
class Tab {
  constructor(engine, context, page) {
    this.engine = engine;
    this.context = context;
    this.page = page;
    this.problems = [];  // the page's console errors and warnings, and its uncaught errors
  }

  async goto(url) { await this.page.goto(url); }
  async reload() { await this.page.reload(); }
  evaluate(fn, arg) { return this.page.evaluate(fn, arg); }
  async waitForSelector(selector, timeoutMs = 30000) {
    await this.page.waitForSelector(selector, { timeout: timeoutMs });
  }
  async click(selector) { await this.page.click(selector); }
  async tap(selector) { await this.page.tap(selector); }
  async type(text) { await this.page.keyboard.type(text); }
  async close() { await this.context.close(); }

  textContent(selector) {
    return this.evaluate((query) => document.querySelector(query).textContent, selector);
  }

  isHidden(selector) {
    return this.evaluate((query) => document.querySelector(query).hidden, selector);
  }

  getAttribute(selector, name) {
    return this.evaluate(([query, attribute]) => document.querySelector(query).getAttribute(attribute),
                         [selector, name]);
  }

  // The mouse at page coordinates: move (in `steps`), down, up, click
  // (`button`: "left" or "right"), and each engine's double-click.
  get mouse() {
    const mouse = this.page.mouse;
    return {
      move: (x, y, steps = 1) => mouse.move(x, y, { steps }),
      down: () => mouse.down(),
      up: () => mouse.up(),
      click: (x, y, button = "left") => mouse.click(x, y, { button }),
    };
  }

  boundingBox(selector) {
    return this.evaluate((query) => {
      const { x, y, width, height } = document.querySelector(query).getBoundingClientRect();
      return { x, y, width, height };
    }, selector);
  }

  // Until `fn` (which may be async) returns something true in the page.
  // (Polled from here: playwright's own takes a promise for true.)
  async waitForFunction(fn, arg, timeoutMs = 30000) {
    const until = Date.now() + timeoutMs;
    while (!(await this.evaluate(fn, arg))) {
      if (Date.now() > until) throw new Error(`${timeoutMs} ms and still not true in the page: ${fn}`);
      await sleep(20);
    }
  }

  // Chromium's DevTools protocol, for what no engine-neutral API gives.
  async devtools() {
    throw new Error(`${this.engine} has no DevTools protocol session here`);
  }
}

class PlaywrightTab extends Tab {
  constructor(context, page) {
    super("chromium", context, page);
    page.on("console", (message) => {
      if (message.type() === "error" || message.type() === "warning") this.problems.push(message.text());
    });
    page.on("pageerror", (error) => this.problems.push(error.message));
  }

  get mouse() {
    return { ...super.mouse, dblclick: (x, y) => this.page.mouse.dblclick(x, y) };
  }
  async press(keys) { await this.page.keyboard.press(keys); }
  async insertText(text) { await this.page.keyboard.insertText(text); }
  // A key that types `character` on some keyboard layout, as the browser
  // reports it (playwright knows only the US layout's keys).
  async pressCharacterKey(character) {
    const devtools = await this.devtools();
    await devtools.send("Input.dispatchKeyEvent", { type: "keyDown", key: character, text: character });
    await devtools.send("Input.dispatchKeyEvent", { type: "keyUp", key: character });
  }
  screenshot(clip) { return this.page.screenshot({ clip }); }
  async setViewport(width, height) { await this.page.setViewportSize({ width, height }); }
  async devtools() {
    this.session ??= await this.context.newCDPSession(this.page);
    return this.session;
  }
}

class PuppeteerTab extends Tab {
  constructor(context, page) {
    super("firefox", context, page);
    page.on("console", (message) => {
      if (message.type() === "error" || message.type() === "warn") this.problems.push(message.text());
    });
    page.on("pageerror", (error) => this.problems.push(error.message ?? String(error)));
  }

  get mouse() {
    return { ...super.mouse, dblclick: (x, y) => this.page.mouse.click(x, y, { count: 2 }) };
  }
  async press(keys) {
    const { modifiers, key } = chord(keys);
    const named = key === "Space" ? " " : key;
    for (const modifier of modifiers) await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(named);
    for (const modifier of modifiers.reverse()) await this.page.keyboard.up(modifier);
  }
  // Text as an input method or a touch keyboard delivers it: input events
  // with no key behind them. WebDriver has no such action, so the page is
  // given what Firefox gives for one: a cancelable beforeinput, and unless
  // it is cancelled the text inserted (whose input event follows).
  async insertText(text) {
    await this.page.evaluate((data) => {
      const target = document.activeElement ?? document.body;
      const before = new InputEvent("beforeinput", { inputType: "insertText", data, bubbles: true, cancelable: true });
      if (target.dispatchEvent(before)) document.execCommand("insertText", false, data);
    }, text);
  }
  // WebDriver's key actions take any character as a key.
  async pressCharacterKey(character) { await this.page.keyboard.press(character); }
  async screenshot(clip) { return Buffer.from(await this.page.screenshot({ clip, encoding: "base64" }), "base64"); }
  async setViewport(width, height) {
    await this.page.setViewport({ ...this.page.viewport(), width, height });
  }
}

async function launchChromium() {
  const { chromium } = await import("playwright-core");
  const browser = await chromium.launch({
    executablePath: programPath("CHROMIUM", ["chromium", "chromium-browser"]),
    chromiumSandbox: !asRoot,
  });
  return {
    // A tab in a context of its own: its own storage, caches and service
    // workers. `device`: { width, height, touch, mobile, scale } (a phone: a
    // mobile viewport, touch, its pixel ratio); `permissions` such as
    // clipboard-read, for `origin`.
    async newTab({ device, permissions = [], origin, initScripts }) {
      const { width, height, touch = false, mobile = false, scale = 1 } = device;
      const context = await browser.newContext({
        viewport: { width, height }, hasTouch: touch, isMobile: mobile, deviceScaleFactor: scale,
      });
      if (permissions.length > 0) await context.grantPermissions(permissions, { origin });
      const page = await context.newPage();
      for (const script of initScripts) await page.addInitScript(script);
      return new PlaywrightTab(context, page);
    },
    close: () => browser.close(),
  };
}

// WebDriver BiDi gives Firefox no touch screen of its own: a tab with touch
// runs in a second Firefox whose preferences give its pages one (five touch
// points, a coarse pointer).
const touchScreenPrefs = {
  "dom.maxtouchpoints.testing.value": 5,
  "ui.primaryPointerCapabilities": 1,
  "ui.allPointerCapabilities": 1,
};

async function launchFirefox() {
  const { default: puppeteer } = await import("puppeteer-core");
  const start = (prefs) => puppeteer.launch({
    browser: "firefox",
    protocol: "webDriverBiDi",
    executablePath: programPath("FIREFOX", ["firefox-esr", "firefox"]),
    headless: true,
    defaultViewport: null,
    // Without a sound device (a CI runner, a container) Firefox keeps every
    // AudioContext suspended for ever; its mock audio back end gives the
    // context a running clock, as headless Chromium's fake output does.
    // The clipboard's calls as a test's own: Firefox has no permission to
    // grant for them (the headless browser keeps a clipboard of its own).
    extraPrefsFirefox: { "media.cubeb.force_mock_context": true, "dom.events.testing.asyncClipboard": true, ...prefs },
  });
  const browser = await start({});
  let touchBrowser = null;  // launched for the first tab with touch
  return {
    // (A mobile viewport is Chromium's: WebDriver BiDi sets the size and the
    // pixel ratio, and Firefox lays the page out as on a desktop.)
    async newTab({ device, initScripts }) {
      const { width, height, touch = false, mobile = false, scale = 1 } = device;
      if (touch || mobile) touchBrowser ??= start(touchScreenPrefs);
      const context = await (touch || mobile ? await touchBrowser : browser).createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width, height, hasTouch: touch || mobile, deviceScaleFactor: scale });
      for (const script of initScripts) await page.evaluateOnNewDocument(script);
      return new PuppeteerTab(context, page);
    },
    async close() {
      await browser.close();
      if (touchBrowser !== null) await (await touchBrowser).close();
    },
  };
}

export function launch(engine) {
  return engine === "firefox" ? launchFirefox() : launchChromium();
}
