// The speaker through the page's audio graph: every oscillator the page
// creates is noted with its wave, frequency and the audio-clock times it
// was started and stopped at, and so is the level of the gain it plays
// through. The advert's clicks are 69 pairs of 100 Hz for half a tick and
// 12 kHz for a tick, back to back.
import assert from "node:assert/strict";

import { line } from "./expected_lines.mjs";
import { advert, scenario, withGame } from "./game_page.mjs";

const tick = 1 / 18.2;

// Runs in the page before its scripts: wraps the audio graph's factories.
function noteTheAudioGraph() {
  window.notedTones = [];
  window.notedGains = [];
  const Context = window.AudioContext;
  const createOscillator = Context.prototype.createOscillator;
  Context.prototype.createOscillator = function () {
    const node = createOscillator.call(this);
    const note = {};
    window.notedTones.push(note);
    const start = node.start.bind(node);
    const stop = node.stop.bind(node);
    node.start = (when = 0) => {
      const page = performance.now() / 1000;  // when it was asked for, by the page's clock
      Object.assign(note, { type: node.type, hertz: node.frequency.value, start: when, at: this.currentTime, page });
      start(when);
    };
    node.stop = (when = 0) => {
      note.stop = when;
      stop(when);
    };
    return node;
  };
  const createGain = Context.prototype.createGain;
  Context.prototype.createGain = function () {
    const node = createGain.call(this);
    window.notedGains.push(node);
    return node;
  };
}

scenario("the advert's clicks: 69 pairs of 100 Hz and 12 kHz, half a tick and a tick, back to back", async (engine) => {
  await withGame(engine, { initScript: noteTheAudioGraph }, async (game) => {
    await game.start();
    await game.hurryToTheQuestion();
    const { tones, state } = await game.tab.evaluate(() => ({
      tones: window.notedTones,
      state: window.notedGains.length > 0 ? "noted" : "none",
    }));
    assert.equal(state, "noted", "the page plays through a gain of its own");
    assert.equal(tones.length, 138);
    // Each call for a tone comes a little after the end of the run so far by
    // the page's clock (the game's timers fire a little late), and the page
    // chains it onto that end when it comes within its slack (20 ms). A busy
    // machine may hold a timer back for longer; the page then starts that
    // tone when it is called, and a new run with it. So every call well
    // inside the slack must be chained, and hardly any may fall outside it.
    const timely = 0.015;
    let untimely = 0;
    let latest = 0;
    let runEnd = tones[0].page;  // by the page's clock
    tones.forEach((tone, index) => {
      const first = index % 2 === 0;
      const asked = (first ? 0.5 : 1) * tick;
      assert.equal(tone.type, "square", `tone ${index}`);
      assert.equal(tone.hertz, first ? 100 : 12000, `tone ${index}`);
      assert.ok(Math.abs(tone.stop - tone.start - asked) < 0.001, `tone ${index} lasts its ticks`);
      const called = tone.page - runEnd;
      const chained = index > 0 && Math.abs(tone.start - tones[index - 1].stop) < 0.001;
      runEnd = (chained ? runEnd : tone.page) + asked;
      if (index === 0) return;
      latest = Math.max(latest, Math.abs(called));
      if (Math.abs(called) < timely)
        assert.ok(chained, `tone ${index}, asked for ${(called * 1000).toFixed(1)} ms after the last ended, follows at once`);
      else
        untimely += 1;
    });
    console.log(`calls came within ${(latest * 1000).toFixed(1)} ms of the end before; ${untimely} outside ${timely * 1000} ms`);
    assert.ok(untimely <= tones.length / 10, `${untimely} calls too far from the end of the tone before`);
    const seconds = tones.reduce((sum, tone) => sum + tone.stop - tone.start, 0);
    assert.ok(Math.abs(seconds - 69 * 1.5 * tick) < 0.001, `${seconds} s of clicks`);
    // The question waits only once the last click has sounded.
    assert.ok((await game.text()).includes(advert));

    // A bad answer rings the bell before the question comes again.
    await game.typeLine("maybe");
    await game.waitForText(line("askedAgain"));
    const bell = await game.tab.evaluate(() => window.notedTones.slice(138));
    assert.equal(bell.length, 1);
    assert.equal(bell[0].type, "square");
    assert.ok(bell[0].start >= tones.at(-1).stop, "after the last click");
    assert.ok(bell[0].stop - bell[0].start < 0.5, "a short beep");
  });
}, { timed: true });

// The most oscillators sounding at once, from the notes' start and stop times.
function mostAtOnce(tones) {
  const edges = tones.flatMap((tone) => [[tone.start, 1], [tone.stop ?? Infinity, -1]]);
  edges.sort((a, b) => a[0] - b[0] || a[1] - b[1]);  // a stop before a start at the same moment
  let sounding = 0;
  let most = 0;
  for (const [, change] of edges) most = Math.max(most, (sounding += change));
  return most;
}

scenario("forty refused characters ring one bell at a time: nothing sounds louder than one tone", async (engine) => {
  await withGame(engine, { initScript: noteTheAudioGraph }, async (game) => {
    await game.start();
    await game.takeTheJob();
    await game.tab.insertText("x".repeat(255));
    await game.tab.insertText("x".repeat(40));  // each one past the line's greatest length rings
    await game.tab.press("Home");  // taken once the forty are
    await game.tab.waitForFunction(() => document.getElementById("keys").selectionStart === 0);
    const { tones, gains } = await game.tab.evaluate(() => ({
      tones: window.notedTones,
      gains: window.notedGains.map((gain) => gain.gain.value),
    }));
    const bells = tones.slice(138);
    assert.ok(bells.length >= 1, "the bell rings");
    assert.ok(bells.length < 40, `${bells.length} bells for forty refusals`);
    assert.equal(mostAtOnce(tones), 1, "one oscillator at a time");
    assert.equal(gains.length, 1, "one gain, the volume, for every sound");
    assert.ok(gains[0] > 0 && gains[0] < 0.5);
  });
});

scenario("the mute toggle silences the speaker and brings it back", async (engine) => {
  await withGame(engine, { initScript: noteTheAudioGraph }, async (game) => {
    await game.start();
    const level = () => game.tab.evaluate(() => window.notedGains[0].gain.value);
    const loud = await level();
    assert.ok(loud > 0 && loud < 0.5, `a moderate volume, not ${loud}`);
    await game.tab.click("#mute");
    assert.equal(await level(), 0);
    assert.equal(await game.tab.textContent("#mute"), "Sound: off");
    assert.equal(await game.tab.getAttribute("#mute", "aria-checked"), "false", "a switch, off: no contradiction");
    await game.tab.click("#mute");
    assert.equal(await level(), loud);
  });
});

scenario("without Web Audio the game plays silent at the same pace", async (engine) => {
  await withGame(engine, {
    initScript: () => {
      delete window.AudioContext;
      delete window.webkitAudioContext;
    },
  }, async (game) => {
    const seconds = await game.timeTheAdvert();
    assert.ok(Math.abs(seconds - 5.6) <= 0.15 * 5.6, `${seconds} s`);
    await game.waitForTheQuestion();
    await game.typeLine("maybe");  // the bell, silent too
    await game.waitForText(line("askedAgain"));
  });
}, { timed: true });
