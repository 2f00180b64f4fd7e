// The page's Content-Security-Policy: what it refuses, each refusal seen by
// the listener that the other tests read (a whole evening raises none, in
// evening.test.mjs). The game itself runs under it in every test: scripts
// and WebAssembly from the site, styles by class.
import assert from "node:assert/strict";

import { GamePage, scenario } from "./game_page.mjs";

// Each directive the policy sets, and a thing in the page that breaks it.
const breaches = [
  ["style-src-attr", () => {
    const element = document.body.appendChild(document.createElement("div"));
    element.setAttribute("style", "color: rgb(1, 2, 3)");
    return getComputedStyle(element).color !== "rgb(1, 2, 3)";
  }],
  ["style-src-elem", () => {
    const sheet = document.head.appendChild(document.createElement("style"));
    sheet.textContent = "body { outline: 3px solid red; }";
    return getComputedStyle(document.body).outlineStyle !== "solid";
  }],
  // (In a task of the page's own: the test's evaluations may eval.)
  ["script-src", () => new Promise((resolve) => setTimeout(() => {
    try {
      resolve((0, eval)("false"));
    } catch (error) {
      resolve(error instanceof EvalError);
    }
  }))],
  ["script-src-elem", () => {
    const script = document.createElement("script");
    script.src = "data:text/javascript,window.elsewhere=1";
    document.head.appendChild(script);
    return new Promise((resolve) => {
      script.onerror = () => resolve(window.elsewhere === undefined);
      script.onload = () => resolve(false);
    });
  }],
  ["img-src", () => new Promise((resolve) => {
    const image = new Image();
    image.onerror = () => resolve(true);
    image.onload = () => resolve(false);
    image.src = "data:image/gif;base64,R0lGODlhAQABAAAAACw=";
  })],
  ["object-src", () => {
    const object = document.body.appendChild(document.createElement("object"));
    object.data = "/index.html";
    return true;  // refused or not, a violation says which
  }],
  ["base-uri", () => {
    const base = document.head.appendChild(document.createElement("base"));
    base.href = "http://192.0.2.1/";
    return document.baseURI !== "http://192.0.2.1/";
  }],
];

scenario("the policy refuses inline styles, eval, and scripts, pictures, objects and base addresses from elsewhere",
         async (engine) => {
  const game = await GamePage.open(engine);
  try {
    assert.deepEqual(await game.policyViolations(), [], "the page as it loads breaks nothing");
    for (const [directive, breach] of breaches) {
      const before = (await game.policyViolations()).length;
      assert.equal(await game.tab.evaluate(breach), true, `${directive}: refused`);
      await game.tab.waitForFunction((count) => window.policyViolations.length > count, before, 5000);
      const seen = (await game.policyViolations()).slice(before).map((violation) => violation.directive);
      assert.deepEqual([...new Set(seen)], [directive]);
    }
  } finally {
    await game.close();
  }
});
