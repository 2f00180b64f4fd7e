// The web zip as a game-hosting site plays it: its files unpacked and served
// from a path deep below the site's root, on an origin of their own, and the
// page shown in an iframe of the site's page. In headless Chromium the game
// starts, answers a key that cuts the opening short, asks its question and
// answers it. Run by packaging/dist/check.sh with the unpacked zip's folder.
//
//     node zip_in_frame.mjs FOLDER
import assert from "node:assert/strict";
import { createServer } from "node:http";
import { join } from "node:path";

import { launch, sleep } from "./engines.mjs";
import { line, lines } from "./expected_lines.mjs";
import { requestPath, sendFile } from "./site_server.mjs";

const gamePath = "/html/5150/moonrattle-web/";

// One server, reached as two origins: 127.0.0.1 serves the site's page with
// the iframe, localhost the game's files below gamePath (and nothing at the
// root, as a host's is its own).
async function serve(folder) {
  const server = createServer(async (request, response) => {
    const path = requestPath(request);
    const host = request.headers.host ?? "";
    if (host.startsWith("127.0.0.1") && path === "/") {
      const port = server.address().port;
      response.writeHead(200, { "Content-Type": "text/html; charset=utf-8" });
      response.end(`<!doctype html><title>Games</title><h1>Moonrattle</h1>
        <iframe id="game" src="http://localhost:${port}${gamePath}index.html" width="1000" height="650"
          allow="autoplay; fullscreen" allowfullscreen></iframe>`);
      return;
    }
    if (!host.startsWith("localhost") || !path.startsWith(gamePath)) {
      response.writeHead(404);
      response.end();
      return;
    }
    await sendFile(response, join(folder, path.slice(gamePath.length) || "index.html"));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return server;
}

async function rows(frame) {
  return frame.evaluate(() => [...document.querySelectorAll("#grid .row")].map((row) => row.textContent));
}

async function waitForRows(frame, predicate, what, timeoutMs = 60000) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const shown = await rows(frame);
    if (predicate(shown)) return shown;
    if (Date.now() > until) throw new Error(`no ${what} after ${timeoutMs} ms:\n${shown.join("\n")}`);
    await sleep(50);
  }
}

const trimmed = (text) => text.replace(/ +$/, "");

const folder = process.argv[2];
const server = await serve(folder);
const browser = await launch("chromium");
try {
  const tab = await browser.newTab({ device: { width: 1100, height: 800 }, initScripts: [] });
  const page = tab.page;
  const problems = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  const frame = await (await page.waitForSelector("#game")).contentFrame();
  assert.ok(frame, "the iframe holds the game's page");
  await frame.waitForFunction(() => document.getElementById("start-hint")?.textContent.startsWith("Press"),
                              null, { timeout: 30000 });
  await frame.click("#start");
  const until = Date.now() + 60000;
  while (!(await rows(frame)).some((row) => row.includes("WANTED")) && Date.now() < until) {
    await page.keyboard.press("x");
    await sleep(100);
  }
  const advert = line("advert");
  await waitForRows(frame, (shown) => {
    const at = shown.findLastIndex((row) => trimmed(row) === advert);
    return at >= 0 && at + 1 < shown.length && trimmed(shown[at + 1]) === ">";
  }, "question");
  await page.keyboard.type("y");
  await page.keyboard.press("Enter");
  await waitForRows(frame, (shown) => shown.some((row) => row.includes(lines("livingRoom")[0])), "first room");
  assert.deepEqual(problems, [], "the game's page throws nothing");
  console.log(`The web zip plays from ${gamePath} in a cross-origin iframe.`);
} finally {
  await browser.close();
  server.close();
  server.closeAllConnections();
}
