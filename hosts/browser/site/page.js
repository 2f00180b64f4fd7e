// The page around the game: the start screen, every way of typing (keys,
// an input method's compositions, paste; all through the game's own
// mapping into the PC's keys), selection and copy, the sound toggle, what a
// screen reader is told, and the way to play again. The game runs in
// moonrattle.wasm and calls in through the Moonrattle object; its waits are
// promises that a key, a timer or a click settles.
"use strict";

const Moonrattle = (() => {
  const start = document.getElementById("start");
  const startHint = document.getElementById("start-hint");
  const again = document.getElementById("again");
  const mute = document.getElementById("mute");
  const muteState = document.getElementById("mute-state");
  const keyInput = document.getElementById("keys");
  const screenElement = document.getElementById("screen");
  const said = document.getElementById("said");
  const saidLimit = 200;  // lines the live region keeps

  let phase = "loading";  // loading, start, playing, ended
  const keys = [];        // keys typed and not yet taken, as kind << 8 | byte
  let wake = null;        // settles the game's wait for a key
  let begin = null;       // settles the start screen
  let playAgain = null;   // settles the wait after an ending
  let line = { text: "", cursor: 0 };  // the line being typed, as the game holds it
  let composition = null;              // the field as it stood when a composition began
  let tabbing = false;                 // the focus moves by Tab or Shift+Tab
  let lineShowing = false;             // the field is written at the next frame

  const textSelected = () => !!window.getSelection && window.getSelection().toString().length > 0;

  // The game's mapping of a key by its KeyboardEvent name: -1 when the
  // browser keeps the key.
  function mapKey(name, ctrl = false, alt = false, meta = false, shift = false) {
    const buffer = Module._moonrattleKeyNameBuffer();
    const size = Module._moonrattleKeyNameBufferSize();
    const written = new TextEncoder().encodeInto(name, Module.HEAPU8.subarray(buffer, buffer + size - 1)).written;
    Module.HEAPU8[buffer + written] = 0;
    const flags = (ctrl ? 1 : 0) | (alt ? 2 : 0) | (meta ? 4 : 0) | (textSelected() ? 8 : 0) | (shift ? 16 : 0);
    return Module._moonrattleMapKey(flags);
  }

  // Writes texts one after the other into the game's text buffer; returns
  // their lengths in bytes, or null when they do not fit.
  function writeTexts(...texts) {
    const buffer = Module._moonrattleTextBuffer();
    const size = Module._moonrattleTextBufferSize();
    const encoder = new TextEncoder();
    const lengths = [];
    let at = 0;
    for (const text of texts) {
      const { read, written } = encoder.encodeInto(text, Module.HEAPU8.subarray(buffer + at, buffer + size));
      if (read < text.length) return null;
      lengths.push(written);
      at += written;
    }
    return lengths;
  }

  function keyCodes(count) {
    const from = Module._moonrattleKeyCodes() >> 2;
    return Array.from(Module.HEAP32.subarray(from, from + count));
  }

  // Text that arrived whole, as the game's keys: a part at a time, each part
  // a whole number of characters and of line breaks (CR LF kept together).
  function keysOfText(text) {
    const codes = [];
    const characters = [...text.replace(/\r\n?/g, "\n")];
    for (let at = 0; at < characters.length; at += 1000) {
      const lengths = writeTexts(characters.slice(at, at + 1000).join(""));
      if (lengths !== null) codes.push(...keyCodes(Module._moonrattleTextKeys(lengths[0])));
    }
    return codes;
  }

  // The keys that take the line from what the field held to what it holds now.
  function keysOfFieldEdit(before, cursor, after) {
    const lengths = writeTexts(before, after);
    if (lengths === null) return keysOfText(after.slice(before.length));
    return keyCodes(Module._moonrattleFieldEditKeys(lengths[0], cursor, lengths[1]));
  }

  function type(code) {
    keys.push(code);
    if (wake !== null) wake();
  }

  function typeAll(codes) {
    if (codes.length === 0) return;
    keys.push(...codes);
    if (wake !== null) wake();
  }

  // The field holds the game's line, its caret where the game's cursor is.
  function showLine() {
    if (composition !== null) return;  // what an input method composes stays until it is committed
    if (keyInput.value !== line.text) keyInput.value = line.text;
    if (document.activeElement === keyInput && keyInput.selectionStart !== line.cursor)
      keyInput.setSelectionRange(line.cursor, line.cursor);
  }

  // The browser changed the field (a composition committed, or an edit the
  // page did not take as a key): the change is typed as keys, and the field
  // holds the game's line again until the game answers them.
  function takeFieldChange(before, cursor) {
    const after = keyInput.value;
    if (after === before) return;
    const caret = [...before.slice(0, cursor)].length;
    showLine();
    if (phase === "playing") typeAll(keysOfFieldEdit(before, caret, after));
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
    tabbing = event.key === "Tab";
    // While an input method composes, its keys are its own (keyCode 229);
    // what it commits comes as a change of the field.
    if (event.isComposing || event.keyCode === 229 || phase === "loading" || phase === "ended") return;
    const onButton = event.target === mute || event.target === again;
    if (onButton && (event.key === " " || event.key === "Enter" || event.key === "Tab")) return;  // the button's own
    const code = mapKey(event.key, event.ctrlKey, event.altKey, event.metaKey, event.shiftKey);
    if (code < 0) return;  // a browser shortcut, a modifier alone, a dead key
    event.preventDefault();
    if (phase === "start") {
      startPlaying();  // that key only starts the game
      return;
    }
    // Typing goes back to the game's field, from a button or from a
    // selection (which it ends), so that an input method composes there.
    if (document.activeElement !== keyInput) keyInput.focus({ preventScroll: true });
    type(code);
  }, true);

  // What reaches the field as input rather than as named keys: a touch
  // screen's keyboard, a paste the paste handler did not take, a drop.
  keyInput.addEventListener("beforeinput", (event) => {
    const kind = event.inputType;
    if (composition !== null || kind.includes("Composition")) return;  // taken when it is committed
    event.preventDefault();
    if (phase !== "playing") return;
    if (kind === "insertText" || kind === "insertReplacementText") {
      typeAll(keysOfText(event.data ?? event.dataTransfer?.getData("text/plain") ?? ""));
    } else if (kind === "insertFromPaste" || kind === "insertFromDrop") {
      typeAll(keysOfText(event.dataTransfer?.getData("text/plain") ?? event.data ?? ""));
    } else if (kind === "insertLineBreak" || kind === "insertParagraph") {
      type(mapKey("Enter"));
    } else if (kind === "deleteContentBackward") {
      type(mapKey("Backspace"));
    } else if (kind === "deleteContentForward") {
      type(mapKey("Delete"));
    }
  });

  keyInput.addEventListener("compositionstart", () => {
    composition = { before: keyInput.value, cursor: keyInput.selectionStart ?? keyInput.value.length };
  });
  keyInput.addEventListener("compositionend", () => {
    if (composition === null) return;
    const { before, cursor } = composition;
    composition = null;
    takeFieldChange(before, cursor);
  });
  // Any other change the browser made on its own (one that no beforeinput
  // announced) is taken the same way.
  keyInput.addEventListener("input", (event) => {
    if (composition !== null || event.isComposing) return;
    takeFieldChange(line.text, line.cursor);
  });

  // Ctrl+V, the context menu's Paste, a long press's Paste: the text is
  // typed as keys, a line break as Enter, as into the PC's keyboard.
  document.addEventListener("paste", (event) => {
    if (phase !== "playing") return;
    event.preventDefault();
    typeAll(keysOfText(event.clipboardData ? event.clipboardData.getData("text/plain") : ""));
  });

  // Copying the screen's rows leaves out the blanks that pad them.
  document.addEventListener("copy", (event) => {
    const selected = window.getSelection ? window.getSelection().toString() : "";
    if (selected === "" || !event.clipboardData) return;
    event.preventDefault();
    event.clipboardData.setData("text/plain", selected.split("\n").map((row) => row.replace(/ +$/, "")).join("\n"));
  });

  start.addEventListener("pointerdown", (event) => {
    event.preventDefault();
    startPlaying();
  });

  // A plain click or tap on the screen gives the game the keyboard (and
  // brings up a touch screen's); a drag or a double-click leaves its
  // selection standing, for Ctrl+C to copy. (On click: the mouse down that a
  // tap brings would take the focus away again.)
  screenElement.addEventListener("click", () => {
    if (phase === "playing" && !textSelected()) keyInput.focus({ preventScroll: true });
  });

  // A right click with nothing selected opens the field's own menu, which
  // offers Paste: the field moves under the pointer for it.
  screenElement.addEventListener("mousedown", (event) => {
    if (event.button !== 2 || phase !== "playing" || textSelected()) return;
    placeField({ left: event.clientX - 8, top: event.clientY - 8, width: 16, height: 16 });
    keyInput.focus({ preventScroll: true });
  });

  function placeField(rect) {
    keyInput.style.bottom = "auto";
    keyInput.style.left = `${Math.round(rect.left)}px`;
    keyInput.style.top = `${Math.round(rect.top)}px`;
    keyInput.style.height = `${Math.max(16, Math.round(rect.height))}px`;
  }
  // The field stands over the cursor: an input method shows its composing
  // there, and a long press on the cursor offers Paste.
  MoonrattleScreen.onCursorPlaced(placeField);

  keyInput.addEventListener("focus", () => {
    document.body.classList.toggle("field-tabbed", tabbing);
    showLine();
  });
  keyInput.addEventListener("blur", () => document.body.classList.remove("field-tabbed"));
  window.addEventListener("pointerdown", () => { tabbing = false; }, true);

  function setSound(on) {
    mute.setAttribute("aria-checked", String(on));
    muteState.textContent = on ? ": on" : ": off";
    MoonrattleSpeaker.setMuted(!on);
  }
  mute.addEventListener("mousedown", (event) => event.preventDefault());  // keeps the focus where it is
  mute.addEventListener("click", () => setSound(mute.getAttribute("aria-checked") !== "true"));

  again.addEventListener("keydown", (event) => {
    if (event.repeat) event.preventDefault();  // a key held down at the ending does not start a new game
  });
  again.addEventListener("click", () => {
    if (phase !== "ended") return;
    phase = "playing";
    again.hidden = true;
    keys.length = 0;
    said.replaceChildren();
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

    // The line being typed, for the field: written before the next frame,
    // once however many keys came, so that the echo never waits for it.
    setLine(text, cursor) {
      line = { text, cursor: [...text].slice(0, cursor).join("").length };
      if (lineShowing) return;
      lineShowing = true;
      requestAnimationFrame(() => {
        lineShowing = false;
        showLine();
      });
    },

    // Lines for the live region: a screen reader reads each as it is added.
    // After an Enter the region starts again with the answer.
    announce(afterEnter, lines) {
      if (afterEnter) said.replaceChildren();
      for (const text of lines.split("\n")) {
        if (text === "") continue;
        const paragraph = document.createElement("p");
        paragraph.textContent = text;
        said.append(paragraph);
      }
      while (said.childElementCount > saidLimit) said.firstElementChild.remove();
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
      again.focus({ preventScroll: true });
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
