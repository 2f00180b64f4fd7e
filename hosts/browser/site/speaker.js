// The PC's speaker through Web Audio: each tone a square wave started and
// stopped on the audio clock. Tones the game plays back to back are chained
// end to start on that clock, so that the timers' small delays neither gap
// nor overlap them. Whether a tone follows the last one is judged by the
// page's clock, which the game's timers keep: the audio clock moves in
// blocks, in Firefox of 20 ms and more. One sound at a time: a bell asked
// for while one rings adds nothing, and a tone cuts a bell short, so nothing
// the page plays is louder than one tone at the set volume. Without Web
// Audio, or while the browser keeps it suspended, the game plays silent at
// the same pace.
"use strict";

const MoonrattleSpeaker = (() => {
  const volume = 0.06;          // square waves are loud: a moderate level
  const chainSlack = 0.02;      // seconds either side of the last tone's end
  const bellHertz = 896;
  const bellSeconds = 0.12;
  let context = null;
  let master = null;
  let sounding = null;          // the oscillator of the tone in progress
  let ringing = null;           // the bell's oscillator
  let bellEnd = -Infinity;      // audio time at which it ends
  let lastEnd = -Infinity;      // audio time at which the last tone ends
  let lastEndByPage = -Infinity;  // the same moment by the page's clock, in seconds
  let muted = false;

  function playable() {
    return context !== null && context.state === "running";
  }

  function oscillator(hertz, from, to) {
    const node = context.createOscillator();
    node.type = "square";
    node.frequency.value = hertz;
    node.connect(master);
    node.start(from);
    node.stop(to);
    return node;
  }

  return {
    // Called on the start screen's gesture: browsers allow sound only after one.
    unlock() {
      try {
        const AudioContextClass = window.AudioContext || window.webkitAudioContext;
        if (!AudioContextClass) return;
        context = new AudioContextClass();
        master = context.createGain();
        master.gain.value = muted ? 0 : volume;
        master.connect(context.destination);
        if (context.state !== "running") context.resume().catch(() => {});
      } catch (error) {
        context = null;  // no sound; the game keeps its pace
      }
    },

    start(hertz, seconds) {
      if (!playable()) return;
      const pageNow = performance.now() / 1000;
      // The game's timers fire a little late: a tone asked for about when
      // the last one ends is the next of a run, and starts exactly there.
      const follows = Math.abs(pageNow - lastEndByPage) < chainSlack;
      if (!follows) this.stop();  // replaces a tone still sounding
      const from = follows ? lastEnd : context.currentTime;
      if (ringing !== null && bellEnd > from) {
        ringing.stop(from);
        bellEnd = from;
      }
      lastEnd = from + seconds;
      lastEndByPage = (follows ? lastEndByPage : pageNow) + seconds;
      sounding = oscillator(hertz, from, lastEnd);
    },

    stop() {
      if (sounding === null) return;
      const pageNow = performance.now() / 1000;
      if (pageNow < lastEndByPage) {
        const now = context.currentTime;
        sounding.stop(now);
        lastEnd = now;
        lastEndByPage = pageNow;
      }
      sounding = null;
    },

    // The game rings the bell once the last tone has ended by its clock; on
    // the audio clock that tone may still have a few milliseconds to go.
    bell() {
      if (!playable()) return;
      const now = context.currentTime;
      if (bellEnd > now) return;  // one bell at a time: 40 refused keys ring it once
      const from = Math.max(now, lastEnd);
      bellEnd = from + bellSeconds;
      ringing = oscillator(bellHertz, from, bellEnd);
    },

    setMuted(quiet) {
      muted = quiet;
      if (master !== null) master.gain.value = muted ? 0 : volume;
    },
  };
})();
