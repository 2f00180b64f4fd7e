// The page for a player with a screen reader or the keyboard alone: axe-core
// on the start screen, through the opening, at a prompt and at each ending
// (the evening's test checks an escapade and the parents' return); what the
// live region, the screen and the text field hold, read from the browser's
// accessibility tree; the sound toggle from the keyboard; focus and its
// indicators.
import assert from "node:assert/strict";

import { axeViolations } from "./axe_check.mjs";
import { sleep } from "./engines.mjs";
import { line, lines } from "./expected_lines.mjs";
import { scenario, trimmed, withGame } from "./game_page.mjs";

// The browser's accessibility tree: the text of the live region's lines and
// the text field's role, name and value. (Read through Chromium's DevTools
// protocol: WebDriver has no accessibility tree, and the scenario that reads
// it runs in Chromium alone.)
async function accessibilityTree(game) {
  const { nodes } = await (await game.devtools()).send("Accessibility.getFullAXTree");
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const textsBelow = (node) => (node.childIds ?? []).flatMap((id) => {
    const child = byId.get(id);
    if (!child) return [];
    if (child.role?.value === "StaticText") return [child.name?.value ?? ""];
    return textsBelow(child);
  });
  const log = nodes.find((node) => node.role?.value === "log");
  const field = nodes.find((node) => node.role?.value === "textbox");
  const heading = nodes.find((node) => node.role?.value === "heading");
  const region = nodes.find((node) => node.role?.value === "region" && node.name?.value === "The game's screen");
  return {
    said: log ? textsBelow(log) : null,
    field: field ? { name: field.name?.value, value: field.value?.value ?? "" } : null,
    fieldDescription: field?.description?.value ?? null,
    heading: heading ? heading.name?.value : null,
    screen: region && !region.ignored ? textsBelow(region) : null,
    everyText: nodes.filter((node) => !node.ignored)
      .flatMap((node) => [node.name?.value, node.value?.value]).filter((text) => typeof text === "string"),
  };
}

async function saidAfter(game, check, what) {
  const until = Date.now() + 10000;
  for (;;) {
    const tree = await accessibilityTree(game);
    if (check(tree.said ?? [])) return tree.said;
    if (Date.now() > until) throw new Error(`the live region never held ${what}: ${JSON.stringify(tree.said)}`);
    await sleep(50);
  }
}

function luminance(rgb) {
  const [r, g, b] = rgb.match(/\d+/g).slice(0, 3).map((value) => {
    const channel = Number(value) / 255;
    return channel <= 0.03928 ? channel / 12.92 : ((channel + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

const contrast = (a, b) => {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
};

// The focused element's outline, and its contrast with what lies behind it.
async function focusRing(game) {
  const ring = await game.tab.evaluate(() => {
    const style = getComputedStyle(document.activeElement);
    return { id: document.activeElement.id, style: style.outlineStyle, width: parseFloat(style.outlineWidth),
             colour: style.outlineColor, behind: getComputedStyle(document.body).backgroundColor };
  });
  return { ...ring, contrast: contrast(ring.colour, ring.behind) };
}

// The ways a game ends here (the parents' return is the evening's), each
// with the line the ending's screen reader hears last; the first is played
// from the opening, whose every stage axe checks on the way.
const endings = [
  { name: "Q", told: line("farewell"), play: async (game) => {
    await game.takeTheJob();
    await game.typeLine("q");
  } },
  { name: "refusing the job", told: null, play: async (game) => {
    await game.hurryToTheQuestion();
    await game.typeLine("n");
  } },
  { name: "Ctrl+C", told: line("breakMark"), play: async (game) => {
    await game.takeTheJob();
    await game.tab.press("Control+c");
  } },
];

scenario("axe-core finds nothing, of any impact, on the start screen, through the opening, at a prompt or at an ending",
         async (engine) => {
  await withGame(engine, {}, async (game) => {
    assert.deepEqual(await axeViolations(game), [], "the start screen");
    const ring = await focusRing(game);
    assert.equal(ring.id, "start");
    assert.ok(ring.style === "solid" && ring.width >= 2 && ring.contrast >= 3, JSON.stringify(ring));

    await game.start();
    await game.waitForText(lines("titleLines")[0].trim(), 15000);
    assert.deepEqual(await axeViolations(game), [], "the title");
    await game.tab.waitForFunction(() => !document.getElementById("picture").hidden, undefined, 30000);
    assert.deepEqual(await axeViolations(game), [], "the banner");
    await game.waitForText("WANTED", 30000);
    assert.deepEqual(await axeViolations(game), [], "the advert");
    await game.waitForTheQuestion();
    await game.typeLine("y");
    await game.waitFor((rows) => rows.some((row) => trimmed(row) === ">"), 15000, "the first prompt");
    assert.deepEqual(await axeViolations(game), [], "at the prompt");
    await game.typeLine("q");

    for (const [n, { name, told, play }] of endings.entries()) {
      if (n > 0) {
        await game.tab.click("#again");
        await game.waitForText(lines("titleLines")[0].trim(), 15000);
        await play(game);
      }
      await game.tab.waitForSelector("#again:not([hidden])", 10000);
      assert.equal(await game.tab.evaluate(() => document.activeElement.id), "again", `${name}: Play again has the focus`);
      if (told !== null)
        await game.tab.waitForFunction((last) => document.getElementById("said").textContent.includes(last),
                                       told.trim(), 10000);  // the ending's last line, told
      assert.deepEqual(await axeViolations(game), [], `at the ending by ${name}`);
      for (const key of ["Tab", "Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab"]) {
        await game.tab.press(key);
        assert.notEqual(await game.tab.evaluate(() => document.activeElement.id), "keys",
                        `${name}: ${key} cannot put the focus in the dead field`);
      }
    }
  });
});

scenario("a screen reader is not read the banner's box drawing but its alternative; the field tells the way out",
         async (engine) => {
  await withGame(engine, {}, async (game) => {
    await game.start();
    await game.tab.waitForFunction(() => !document.getElementById("picture").hidden, undefined, 30000);
    const drawing = /[\u2500-\u257F]/;
    assert.ok((await game.text()).match(drawing), "the banner stands on the screen");
    const tree = await accessibilityTree(game);
    assert.deepEqual(tree.everyText.filter((text) => drawing.test(text)), [], "no box drawing in the tree");
    assert.ok(tree.screen.includes("MOONRATTLE, the title in block letters"), JSON.stringify(tree.screen));
    await game.waitForTheQuestion();
    const opening = (await accessibilityTree(game)).said;
    console.log(`the live region at the question: ${JSON.stringify(opening)}`);
    await game.typeLine("y");
    await game.waitFor((rows) => rows.some((row) => trimmed(row) === ">"), 15000, "the first prompt");
    const field = await accessibilityTree(game);
    assert.match(field.fieldDescription ?? "", /Shift\+Tab reaches the page's other controls/);
    // In browse mode each line is read once: the screen's region holds the
    // live region's lines and nothing else of the rows.
    const lineTexts = field.screen.filter((text) => text !== "");
    assert.equal(new Set(lineTexts).size, lineTexts.length, `no line twice: ${JSON.stringify(lineTexts)}`);
    assert.ok(lineTexts.includes(lines("livingRoom")[0]), "the Living Room is read");
  });
}, { only: "chromium", why: "the accessibility tree is read through Chromium's DevTools protocol" });

scenario("a screen reader hears each answer once: the live region holds what came since Enter, the field the line",
         async (engine) => {
  await withGame(engine, {}, async (game) => {
    assert.equal((await accessibilityTree(game)).heading, "Moonrattle");
    await game.start();
    await game.takeTheJob();
    await game.tab.type("get spra");
    await game.tab.waitForFunction(() => document.getElementById("keys").value === "get spra");
    assert.deepEqual((await accessibilityTree(game)).field, { name: "Your command", value: "get spra" });
    await game.tab.type("y can");
    await game.tab.press("Enter");
    await game.waitForAnswer("get spray can");
    const taken = await saidAfter(game, (said) => said.length > 0 && !said.includes(lines("livingRoom")[0]),
                                  "the answer alone");
    assert.deepEqual(taken, [line("sprayCanTaken")]);
    console.log(`the live region after "get spray can": ${JSON.stringify(taken)}`);

    await game.typeLine("n");
    await game.waitForAnswer("n");
    await game.tab.waitForFunction(() => document.getElementById("keys").value === "");
    const moved = await saidAfter(game, (said) => said.includes(lines("eastHall")[0]), "East Hall");
    assert.deepEqual(moved.slice(0, 2), lines("eastHall"));
    assert.ok(!moved.includes(line("sprayCanTaken")), "the last answer is not read again");
    assert.ok(!moved.some((text) => text.startsWith(">")), "nor the line typed");
    const rows = (await game.rows()).map(trimmed);
    const answer = rows.slice(rows.lastIndexOf(">n") + 1, rows.lastIndexOf(">")).map((row) => row.trim())
      .filter((row) => row !== "");
    assert.deepEqual(moved, answer, "the answer's lines, each once, in order");
    console.log(`the live region after "n": ${JSON.stringify(moved)}`);
    assert.deepEqual((await accessibilityTree(game)).field, { name: "Your command", value: "" });
  });
}, { only: "chromium", why: "the accessibility tree is read through Chromium's DevTools protocol" });

scenario("Shift+Tab reaches the sound toggle during play, Space switches it, and typing goes back to the line",
         async (engine) => {
  await withGame(engine, {}, async (game) => {
    await game.start();
    await game.takeTheJob();
    await game.tab.type("lo");
    await game.tab.press("Shift+Tab");
    const ring = await focusRing(game);
    assert.equal(ring.id, "mute");
    assert.ok(ring.style === "solid" && ring.width >= 2 && ring.contrast >= 3, JSON.stringify(ring));
    await game.tab.press("Space");
    assert.equal(await game.tab.getAttribute("#mute", "aria-checked"), "false");
    assert.equal(await game.tab.textContent("#mute"), "Sound: off");
    await game.tab.press("Enter");
    assert.equal(await game.tab.getAttribute("#mute", "aria-checked"), "true", "Enter switches it back");
    await game.tab.type("ok");
    await game.waitFor((rows) => rows.some((row) => trimmed(row) === ">look"), 5000, "the line typed on");
    assert.equal((await game.field()).focused, true);
    await game.tab.press("Shift+Tab");
    await game.tab.press("Tab");
    assert.equal((await game.field()).focused, true, "Tab from the toggle goes back to the game");
    assert.ok((await game.rows()).some((row) => trimmed(row) === ">look"), "and types nothing");
  });
});
