// The page around the game: the start screen, the keyboard (through the
// game's own key mapping), the mute toggle, and the way to play again. The
// game runs in moonrattle.wasm and calls in through the Moonrattle object;
// its waits are promises that a key, a timer or a click settles.
"use strict";

const Moonrattle = (() => {
  const start = document.getElementById("start");
  const startHint = document.getElementById("start-hint");
  const again = document.getElementById("again");
  const mute = document.getElementById("mute");
  const keyInput = document.getElementById("keys");
  const screenElement = document.getElementById("screen");

  let phase = "loading";  // loading, start, playing, ended
  const keys = [];        // keys typed and not yet taken, as kind << 8 | byte
  let wake = null;        // settles the game's wait for a key
  let begin = null;       // settles the start screen
  let playAgain = null;   // settles the wait after an ending

  // The game's mapping of a key by its KeyboardEvent name: -1 when the
  // browser keeps the key.
  function mapKey(name, ctrl, alt, meta) {
    const buffer = Module._moonrattleKeyNameBuffer();
    const size = Module._moonrattleKeyNameBufferSize();
    const written = new TextEncoder().encodeInto(name, Module.HEAPU8.subarray(buffer, buffer + size - 1)).written;
    Module.HEAPU8[buffer + written] = 0;
    const selected = !!window.getSelection && window.getSelection().toString().length > 0;
    return Module._moonrattleMapKey((ctrl ? 1 : 0) | (alt ? 2 : 0) | (meta ? 4 : 0) | (selected ? 8 : 0));
  }

  function type(code) {
    keys.push(code);
    if (wake !== null) wake();
  }

  function startPlaying() {
    if (phase !== "start") return;
    phase = "playing";
    start.hidden = true;
    MoonrattleSpeaker.unlock();
    keyInput.focus({ preventScroll: true });
    begin();
  }

  window.addEventListener("keydown", (event) => {
    if (event.isComposing || phase === "loading" || phase === "ended") return;
    const code = mapKey(event.key, event.ctrlKey, event.altKey, event.metaKey);
    if (code < 0) return;  // a browser shortcut, a modifier alone, a dead key
    event.preventDefault();
    if (phase === "start") {
      startPlaying();  // that key only starts the game
      return;
    }
    type(code);
  }, true);

  // A touch screen's keyboard sends its text as input, not as named keys.
  keyInput.addEventListener("beforeinput", (event) => {
    if (phase !== "playing") return;
    event.preventDefault();
    const kind = event.inputType;
    if (kind === "insertText" && event.data) {
      for (const character of event.data) {
        const code = mapKey(character, false, false, false);
        if (code >= 0) type(code);
      }
    } else if (kind === "insertLineBreak" || kind === "insertParagraph") {
      type(mapKey("Enter", false, false, false));
    } else if (kind === "deleteContentBackward") {
      type(mapKey("Backspace", false, false, false));
    }
  });

  start.addEventListener("pointerdown", (event) => {
    event.preventDefault();
    startPlaying();
  });
  // A tap on the screen brings up a touch screen's keyboard. (On click: the
  // mouse down that a tap brings would take the focus away again.)
  screenElement.addEventListener("click", () => {
    if (phase === "playing") keyInput.focus({ preventScroll: true });
  });

  mute.addEventListener("mousedown", (event) => event.preventDefault());  // keeps the focus where it is
  mute.addEventListener("click", () => {
    const quiet = mute.getAttribute("aria-pressed") !== "true";
    mute.setAttribute("aria-pressed", String(quiet));
    mute.textContent = quiet ? "Sound: off" : "Sound: on";
    MoonrattleSpeaker.setMuted(quiet);
  });

  again.addEventListener("click", () => {
    if (phase !== "ended") return;
    phase = "playing";
    again.hidden = true;
    keys.length = 0;
    keyInput.focus({ preventScroll: true });
    playAgain();
  });

  return {
    screen: MoonrattleScreen,
    speaker: MoonrattleSpeaker,

    takeKey() {
      return keys.length > 0 ? keys.shift() : -1;
    },

    waitForKey(milliseconds) {
      return new Promise((resolve) => {
        let timer = null;
        wake = () => {
          wake = null;
          if (timer !== null) clearTimeout(timer);
          resolve();
        };
        if (milliseconds >= 0) timer = setTimeout(wake, Math.ceil(milliseconds));
      });
    },

    waitForStart() {
      phase = "start";
      startHint.textContent = "Press a key, click or tap to begin";
      start.focus({ preventScroll: true });
      return new Promise((resolve) => { begin = resolve; });
    },

    waitForPlayAgain() {
      phase = "ended";
      again.hidden = false;
      return new Promise((resolve) => { playAgain = resolve; });
    },

    failed(message) {
      phase = "loading";
      start.hidden = false;
      startHint.textContent = message;
    },
  };
})();

// The site keeps itself for offline play (service-worker.js), where the
// browser allows a worker: not from file:, nor in every private window.
if ("serviceWorker" in navigator) {
  window.addEventListener("load", () => navigator.serviceWorker.register("service-worker.js").catch(() => {}));
}

var Module = {
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  onAbort: () => Moonrattle.failed("The game stopped: reload the page to play again."),
};
