// Measures the web site in headless Chromium on this machine: navigation to
// the first title line, key press to echo, the site's size gzipped, and the
// main thread's CPU while the game waits at the prompt. Each run is a first
// visit, in a browser context of its own (no offline copy yet). The size is
// every file of the site: the page and the game, the font, and what makes it
// installable and playable offline (the icons, the manifest, the service
// worker). Prints a Markdown table; --json FILE keeps every run's figures.
//
//   node bench/web/measure.mjs build/web/site [--runs 5] [--json out.json]
import { execFileSync } from "node:child_process";
import { readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";

import { chromium } from "../../tests/e2e/browser/node_modules/playwright-core/index.mjs";
import { serveSite } from "../../tests/e2e/browser/site_server.mjs";

const args = process.argv.slice(2);
const site = args[0] ?? "build/web/site";
const option = (name, fallback) => (args.includes(name) ? args[args.indexOf(name) + 1] : fallback);
const runs = Number(option("--runs", "5"));
const jsonPath = option("--json", null);
const idleSeconds = Number(option("--idle", "10"));
const advertEnd = "Want the job? (y/n)";

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// Until `predicate` holds in the page, asked from here: playwright's own
// wait evaluates a string in the page, which the page's policy refuses.
async function waitInPage(page, predicate, arg) {
  while (!(await page.evaluate(predicate, arg))) await sleep(5);
}
// The game's WebAssembly memory, in bytes: the size it has (which grows only
// where the build lets it), and the top of its heap where the build tells it.
const wasmMemory = (page) => page.evaluate(() => ({
  size: Module.HEAPU8.buffer.byteLength,
  heapTop: typeof Module._sbrk === "function" ? Module._sbrk(0) : null,
}));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function siteFiles(directory) {
  return readdirSync(directory).flatMap((name) => {
    const path = join(directory, name);
    return statSync(path).isDirectory() ? siteFiles(path) : [path];
  });
}

function siteSize() {
  const files = siteFiles(site).map((path) => {
    const bytes = readFileSync(path);
    return { path: path.slice(site.length + 1), bytes: bytes.length, gzipped: gzipSync(bytes, { level: 9 }).length };
  });
  const total = (key, chosen = files) => chosen.reduce((sum, file) => sum + file[key], 0);
  const install = files.filter((file) => /^icons\/|^manifest\.webmanifest$|^service-worker\.js$/.test(file.path));
  return { files, bytes: total("bytes"), gzipped: total("gzipped"), installGzipped: total("gzipped", install) };
}

// In the page, before its scripts: notes when the first title line and each
// echo reach the rows, and the start of the frame after each.
function notePageMoments() {
  window.moments = { keys: [], echoes: [], keyFrames: [] };
  // The frame's own time stamp is not kept by headless Chromium's frames: the
  // time is taken when the frame's callbacks run.
  const afterFrame = (list, at) => requestAnimationFrame(() => list.push({ at, frame: performance.now() }));
  window.addEventListener("keydown", (event) => {
    window.moments.keys.push(event.timeStamp);
    const frames = window.moments.keyFrames;
    requestAnimationFrame(() => frames.push(performance.now()));  // the first frame drawn after the key
  }, true);
  window.addEventListener("pointerdown", (event) => { window.moments.start = event.timeStamp; }, true);
  document.addEventListener("DOMContentLoaded", () => {
    new MutationObserver(() => {
      const now = performance.now();
      const text = document.getElementById("grid").textContent;
      if (window.moments.title === undefined && text.includes("And now...")) {
        window.moments.title = now;
        requestAnimationFrame(() => { window.moments.titleFrame = performance.now(); });
      }
      if (window.moments.watchEcho) afterFrame(window.moments.echoes, now);
    // A space typed over a blank moves only the cursor: that is its echo.
    }).observe(document.getElementById("grid"), { subtree: true, childList: true, characterData: true, attributes: true });
  });
}

async function oneRun(browser, url) {
  const page = await browser.newPage({ viewport: { width: 1024, height: 768 } });
  await page.addInitScript(notePageMoments);
  await page.goto(url);
  await waitInPage(page, () => document.getElementById("start-hint").textContent.startsWith("Press"));
  const ready = await page.evaluate(() => performance.now());
  await page.mouse.click(512, 384);
  await waitInPage(page, () => window.moments.titleFrame !== undefined);
  const opening = { ...(await page.evaluate(() => window.moments)), memory: (await wasmMemory(page)).size };

  // To the prompt: key presses cut the pauses short, then y.
  while (!(await page.evaluate((text) => document.getElementById("grid").textContent.includes(text), advertEnd))) {
    await page.keyboard.press("x");
    await sleep(100);
  }
  await sleep(300);
  await page.keyboard.type("y");
  await page.keyboard.press("Enter");
  await waitInPage(page, () => document.getElementById("grid").textContent.includes("Living Room."));
  await sleep(500);

  // Key press to echo: one key at a time, the echo of each awaited.
  await page.evaluate(() => { window.moments.keys = []; window.moments.echoes = []; window.moments.keyFrames = []; window.moments.watchEcho = true; });
  const typed = "look at the sofa";
  for (const character of typed) {
    const before = await page.evaluate(() => window.moments.echoes.length);
    await page.keyboard.type(character);
    await waitInPage(page, (count) => window.moments.echoes.length > count, before);
    await sleep(50);
  }
  const { keys, echoes, keyFrames } = await page.evaluate(() => window.moments);
  await page.evaluate(() => { window.moments.watchEcho = false; });
  const memoryAtPrompt = await wasmMemory(page);
  const echoMs = keys.map((key) => echoes.find((echo) => echo.at >= key).at - key);
  const frameMs = keys.map((key) => echoes.find((echo) => echo.at >= key).frame - key);
  // An echo in the rows before the first frame after its key is drawn in that frame.
  const inNextFrame = keys.filter((key, index) => echoes.find((echo) => echo.at >= key).at <= keyFrames[index]).length;
  for (let i = 0; i < typed.length; ++i) await page.keyboard.press("Backspace");
  await sleep(500);

  // The largest paste the page hands over at once (its text buffer's 4 KiB),
  // three times over, while the game reads a line: the line holds 255 and
  // rings for the rest.
  await page.keyboard.insertText("x".repeat(3 * 4096));
  await sleep(1000);
  await page.keyboard.press("Enter");
  await sleep(500);
  const memoryAfterPaste = await wasmMemory(page);

  // Idle at the prompt: the main thread's busy time from DevTools' metrics.
  const devtools = await page.context().newCDPSession(page);
  await devtools.send("Performance.enable");
  const metric = async () => {
    const { metrics } = await devtools.send("Performance.getMetrics");
    const value = (name) => metrics.find((entry) => entry.name === name).value;
    return { task: value("TaskDuration"), script: value("ScriptDuration"), time: value("Timestamp") };
  };
  const idleStart = await metric();
  await sleep(idleSeconds * 1000);
  const idleEnd = await metric();
  await page.close();
  const elapsed = idleEnd.time - idleStart.time;
  return {
    navigationToReadyMs: ready,
    clickToTitleMs: opening.title - opening.start,
    navigationToTitleMs: opening.title,
    navigationToTitleFrameMs: opening.titleFrame,
    echoMedianMs: median(echoMs),
    echoMaxMs: Math.max(...echoMs),
    echoFrameMedianMs: median(frameMs),
    echoFrameMaxMs: Math.max(...frameMs),
    echoesInNextFramePercent: (100 * inNextFrame) / keys.length,
    idleTaskPercent: (100 * (idleEnd.task - idleStart.task)) / elapsed,
    idleScriptPercent: (100 * (idleEnd.script - idleStart.script)) / elapsed,
    memoryAtPromptKiB: memoryAtPrompt.size / 1024,
    memoryPeakKiB: Math.max(opening.memory, memoryAtPrompt.size, memoryAfterPaste.size) / 1024,
    heapTopKiB: memoryAfterPaste.heapTop === null ? null : memoryAfterPaste.heapTop / 1024,
  };
}

const size = siteSize();
const server = await serveSite(site);
const executablePath = execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"]).toString().trim();
const browser = await chromium.launch({ executablePath });
const results = [];
try {
  for (let run = 0; run < runs; ++run) results.push(await oneRun(browser, server.url));
} finally {
  await browser.close();
  server.close();
}

const figure = (key, digits = 1) => {
  const values = results.map((result) => result[key]);
  return `${median(values).toFixed(digits)} (${Math.min(...values).toFixed(digits)}-${Math.max(...values).toFixed(digits)})`;
};
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const lines = [
  `| measure (median of ${runs} runs, range) | figure | target |`,
  "|---|---|---|",
  `| navigation to the start screen ready, ms | ${figure("navigationToReadyMs")} | |`,
  `| click on the start screen to the first title line, ms | ${figure("clickToTitleMs")} | |`,
  `| navigation to the first title line (in the rows), ms | ${figure("navigationToTitleMs")} | < 300 |`,
  `| navigation to the frame that shows it, ms | ${figure("navigationToTitleFrameMs")} | |`,
  `| key press to echo in the rows, ms (median) | ${figure("echoMedianMs", 2)} | |`,
  `| key press to echo in the rows, ms (worst key) | ${figure("echoMaxMs", 2)} | < 16 |`,
  `| key press to the frame that shows the echo, ms (median) | ${figure("echoFrameMedianMs", 2)} | |`,
  `| key press to the frame that shows the echo, ms (worst key) | ${figure("echoFrameMaxMs", 2)} | |`,
  `| keys whose echo is in the first frame drawn after them, % | ${figure("echoesInNextFramePercent", 0)} | 100 (one frame) |`,
  `| main thread busy, idle at the prompt ${idleSeconds} s, % | ${figure("idleTaskPercent", 3)} | < 1 |`,
  `| of which script, % | ${figure("idleScriptPercent", 3)} | |`,
  `| WebAssembly memory at the prompt, KiB | ${figure("memoryAtPromptKiB", 0)} | <= 2048 |`,
  `| WebAssembly memory, the most it had (opening, prompt, after a 12 KiB paste), KiB | ${figure("memoryPeakKiB", 0)} | |`,
  ...(results[0].heapTopKiB === null ? [] : [`| heap top after the paste, KiB | ${figure("heapTopKiB", 0)} | |`]),
  `| moonrattle.wasm gzipped (-9) | ${kib(size.files.find((file) => file.path === "moonrattle.wasm").gzipped)} | <= 50 KiB |`,
  `| site, all files gzipped (-9) | ${kib(size.gzipped)} (${kib(size.bytes)} as served) | < 300 KiB |`,
  `| of which the icons, manifest and service worker | ${kib(size.installGzipped)} | |`,
  "",
  "| file | bytes | gzipped |",
  "|---|---|---|",
  ...size.files.map((file) => `| ${file.path} | ${file.bytes} | ${file.gzipped} |`),
];
console.log(lines.join("\n"));
if (jsonPath) writeFileSync(jsonPath, JSON.stringify({ size, results }, null, 2));
