// Installing the page and playing it offline: the manifest and its icons,
// the service worker that keeps the site after the first visit, so that the
// page reloads and plays with its server gone, and a rebuilt site taken up
// on the visits after it is published.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { line } from "./expected_lines.mjs";
import { GamePage, scenario, siteDirectory, trimmed } from "./game_page.mjs";
import { serveSite } from "./site_server.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const browserHost = join(here, "..", "..", "..", "hosts", "browser");

// The caches the site keeps, once its worker controls the page.
async function waitForTheOfflineCopy(game) {
  await game.tab.waitForFunction(() => navigator.serviceWorker.controller !== null, undefined, 15000);
  return cacheNames(game);
}

function cacheNames(game) {
  return game.tab.evaluate(() => caches.keys());
}

// The version stamped into a site's worker.
const versionOf = (site) =>
  /const version = "([0-9a-f]+)";/.exec(readFileSync(join(site, "service-worker.js"), "utf8"))[1];

// What a build does to a changed site: the worker stamped again.
function stampTheWorker(site) {
  execFileSync(process.env.CMAKE_COMMAND ?? "cmake", [
    `-DSITE=${site}`, `-DTEMPLATE=${join(browserHost, "site", "service-worker.js")}`,
    "-P", join(browserHost, "stamp_service_worker.cmake"),
  ]);
}

scenario("the manifest names the game, starts at the site, stands alone, and its icons are the sizes it says",
         async (engine) => {
  const game = await GamePage.open(engine);
  try {
    const { manifest, base, icons } = await game.tab.evaluate(async () => {
      const link = document.querySelector("link[rel=manifest]");
      const manifest = await (await fetch(link.href)).json();
      const icons = await Promise.all(manifest.icons.map(async (icon) => {
        const image = new Image();
        image.src = new URL(icon.src, link.href).href;
        await image.decode();
        return `${image.naturalWidth}x${image.naturalHeight}`;
      }));
      return { manifest, base: new URL(".", link.href).href, icons };
    });
    assert.equal(manifest.name, "Moonrattle");
    assert.ok(manifest.short_name.length > 0 && manifest.short_name.length <= 12,
              "a short name, which fits under an icon");
    assert.equal(new URL(manifest.start_url, base).href, game.serverUrl);
    assert.equal(new URL(manifest.scope, base).href, game.serverUrl);
    assert.equal(manifest.display, "standalone");
    assert.match(manifest.theme_color, /^#[0-9A-F]{6}$/i);
    assert.match(manifest.background_color, /^#[0-9A-F]{6}$/i);
    assert.deepEqual(icons, manifest.icons.map((icon) => icon.sizes));
    const sizes = (purpose) => manifest.icons.filter((icon) => icon.purpose === purpose).map((icon) => icon.sizes);
    assert.deepEqual(sizes("any"), ["192x192", "512x512"]);
    assert.deepEqual(sizes("maskable"), ["512x512"]);
    const touchIcon = await game.tab.evaluate(async () => {
      const image = new Image();
      image.src = document.querySelector("link[rel=apple-touch-icon]").href;
      await image.decode();
      return image.naturalWidth;
    });
    assert.equal(touchIcon, 180);
  } finally {
    await game.close();
  }
});

// Chromium lists every reason it would not install a page (a manifest's
// display, a missing icon, no worker), in-incognito among them: each test's
// context is one, and that is the only reason allowed.
scenario("Chromium finds the page installable", async (engine) => {
  const game = await GamePage.open(engine);
  try {
    await waitForTheOfflineCopy(game);
    const devtools = await game.tab.devtools();
    const { installabilityErrors } = await devtools.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors.filter((error) => error.errorId !== "in-incognito"), []);
  } finally {
    await game.close();
  }
}, { only: "chromium", why: "the installability check is Chromium's DevTools protocol (Page.getInstallabilityErrors)",
});

scenario("after the first visit the page reloads and plays with its server gone", async (engine) => {
  const server = await serveSite(siteDirectory());
  const game = await GamePage.open(engine, { site: server });
  try {
    assert.deepEqual(await waitForTheOfflineCopy(game), [`moonrattle-${versionOf(siteDirectory())}`]);
    server.close();
    await game.visitAgain();
    assert.equal(await game.tab.evaluate(() => navigator.serviceWorker.controller !== null), true);
    await game.start();
    await game.takeTheJob();
    await game.typeLine("i");
    await game.waitFor((rows) => rows.some((row) => trimmed(row) === line("emptyHanded")), 10000, "the inventory");
    assert.deepEqual(game.consoleProblems, []);
    assert.deepEqual(await game.policyViolations(), []);
  } finally {
    await game.close();
    server.close();
  }
});

scenario("a rebuilt site's worker takes over on the next visit, and the visit after shows the new site",
         async (engine) => {
  const site = mkdtempSync(join(tmpdir(), "moonrattle-site-"));
  cpSync(siteDirectory(), site, { recursive: true });
  const server = await serveSite(site);
  const game = await GamePage.open(engine, { site: server });
  try {
    const first = versionOf(site);
    assert.deepEqual(await waitForTheOfflineCopy(game), [`moonrattle-${first}`]);

    const page = join(site, "index.html");
    writeFileSync(page, readFileSync(page, "utf8").replace("<title>Moonrattle</title>", "<title>Moonrattle 2</title>"));
    stampTheWorker(site);
    const second = versionOf(site);
    assert.notEqual(second, first, "a new version from the new contents");

    await game.visitAgain();  // the old site from the cache, while the new worker installs
    assert.equal(await game.tab.evaluate(() => document.title), "Moonrattle");
    await game.tab.waitForFunction(
      async (name) => (await caches.keys()).join() === name, `moonrattle-${second}`, 15000);

    await game.visitAgain();
    assert.equal(await game.tab.evaluate(() => document.title), "Moonrattle 2");
    assert.deepEqual(await cacheNames(game), [`moonrattle-${second}`], "the old copy is gone");
    assert.deepEqual(game.consoleProblems, []);
  } finally {
    await game.close();
    server.close();
    rmSync(site, { recursive: true, force: true });
  }
});
