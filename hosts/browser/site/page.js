// The page around the game: the start screen, every way of typing (keys,
// an input method's compositions, paste, the touch keys; all through the
// game's own mapping into the PC's keys), selection and copy, the sound
// toggle, what a screen reader is told, and the way to play again. The game runs in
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
  let typedFor = { text: "", caret: 0 };  // the field as the keys typed so far leave the game's line
  let composing = false;                  // an input method composes in the field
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
  // a whole number of characters and of line breaks (CR LF kept together);
  // `refused`: it held characters the PC cannot type.
  function keysOfText(text) {
    const codes = [];
    let refused = false;
    const characters = [...text.replace(/\r\n?/g, "\n")];
    for (let at = 0; at < characters.length; at += 1000) {
      const lengths = writeTexts(characters.slice(at, at + 1000).join(""));
      if (lengths === null) continue;
      codes.push(...keyCodes(Module._moonrattleTextKeys(lengths[0])));
      refused ||= Module._moonrattleTextRefused() !== 0;
    }
    return { codes, refused };
  }

  // A paste or a drop: its keys, and the bell once for all it held that the
  // PC cannot type.
  function typeText(text) {
    const { codes, refused } = keysOfText(text);
    typeAll(codes);
    if (refused) MoonrattleSpeaker.bell();
  }

  const fieldNow = () => ({ text: keyInput.value, caret: keyInput.selectionEnd ?? keyInput.value.length });
  const charactersBefore = (text, at) => [...text.slice(0, at)].length;

  // The keys that make the game's line follow the field from `before` to
  // `after` (texts and carets).
  function keysOfFieldChange(before, after) {
    const lengths = writeTexts(before.text, after.text);
    if (lengths === null) return { codes: [], refused: false };  // past the buffer: the field gets the line back
    const count = Module._moonrattleFieldEditKeys(lengths[0], charactersBefore(before.text, before.caret),
                                                  lengths[1], charactersBefore(after.text, after.caret));
    return { codes: keyCodes(count), refused: Module._moonrattleTextRefused() !== 0 };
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

  // The field holds the game's line, its caret where the game's cursor is:
  // once the game has taken every key typed, and not while an input method
  // composes (the field is then the truth, and the line follows it).
  function showLine() {
    if (composing || keys.length > 0) return;
    if (keyInput.value !== line.text) keyInput.value = line.text;
    if (document.activeElement === keyInput && keyInput.selectionStart !== line.cursor)
      keyInput.setSelectionRange(line.cursor, line.cursor);
    typedFor = { text: line.text, caret: line.cursor };
  }

  function showLineSoon() {
    requestAnimationFrame(showLine);
  }

  // The browser changed the field (a keyboard's letter, its composition, a
  // correction, a deletion, a move of the caret): the game's line follows
  // by keys, so that it shows what is composed as typing shows it and holds
  // what Enter would submit. `settled`: no composition stays open, so the
  // bell rings for what the PC cannot type and the field gets the game's
  // line back.
  function takeFieldChange(settled) {
    if (phase !== "playing") {
      showLineSoon();
      return;
    }
    const now = fieldNow();
    const { codes, refused } = keysOfFieldChange(typedFor, now);
    typedFor = now;
    typeAll(codes);
    if (!settled) return;
    if (refused) MoonrattleSpeaker.bell();
    showLineSoon();
  }

  // Enter from the field (a phone keyboard's, which may come while it
  // composes): the line as the field holds it is submitted, once, and the
  // composition ends with it, the field emptied as the line will be.
  function enterFromTheField() {
    if (phase !== "playing") return;
    takeFieldChange(false);
    composing = false;
    type(mapKey("Enter"));
    keyInput.value = "";
    typedFor = { text: "", caret: 0 };
  }

  // A touch key: its command typed as a player would type it, over whatever
  // stands in the line: Esc, the letter, Enter.
  function playCommand(letter) {
    if (phase !== "playing") return;
    composing = false;
    keyInput.value = "";
    typedFor = { text: "", caret: 0 };
    typeAll([mapKey("Escape"), ...keysOfText(letter).codes, mapKey("Enter")]);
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
    if (phase === "loading" || phase === "ended") return;
    // While an input method composes, its keys are its own (keyCode 229) and
    // what it composes comes as changes of the field; an Enter it did not
    // take (a phone keyboard's, keyCode 13) submits what it composed.
    if (event.isComposing || event.keyCode === 229) {
      if (event.key === "Enter" && event.keyCode !== 229) {
        event.preventDefault();
        enterFromTheField();
      }
      return;
    }
    const onButton = event.target instanceof HTMLButtonElement;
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
  // screen's keyboard, a paste the paste handler did not take, a drop. The
  // field takes what a keyboard types, composes, corrects or deletes, and
  // the line follows it (on input); a line break is Enter.
  keyInput.addEventListener("beforeinput", (event) => {
    const kind = event.inputType;
    if (kind === "insertLineBreak" || kind === "insertParagraph") {
      event.preventDefault();
      enterFromTheField();
    } else if (kind === "insertFromPaste" || kind === "insertFromDrop") {
      event.preventDefault();
      if (phase === "playing") typeText(event.dataTransfer?.getData("text/plain") ?? event.data ?? "");
    } else if (phase !== "playing" && !kind.includes("Composition")) {
      event.preventDefault();
    }
  });

  keyInput.addEventListener("compositionstart", () => {
    composing = true;
  });
  keyInput.addEventListener("compositionend", () => {
    if (!composing) return;  // ended by an Enter or a touch key
    composing = false;
    takeFieldChange(true);
  });
  keyInput.addEventListener("input", (event) => takeFieldChange(!composing && !event.isComposing));
  // A keyboard that moves the caret (a phone's space bar, dragged) moves
  // the game's cursor with it.
  document.addEventListener("selectionchange", () => {
    if (composing || document.activeElement !== keyInput) return;
    const now = fieldNow();
    if (now.text === typedFor.text && now.caret !== typedFor.caret) takeFieldChange(true);
  });

  for (const button of document.querySelectorAll("#touch-keys button")) {
    // (Kept from taking the focus, so that the phone's keyboard stays up.)
    button.addEventListener("pointerdown", (event) => event.preventDefault());
    button.addEventListener("click", () => {
      playCommand(button.dataset.key);
      if (document.activeElement !== keyInput && !tabbing) keyInput.focus({ preventScroll: true });
    });
  }

  // Ctrl+V, the context menu's Paste, a long press's Paste: the text is
  // typed as keys, a line break as Enter, as into the PC's keyboard.
  document.addEventListener("paste", (event) => {
    if (phase !== "playing") return;
    event.preventDefault();
    typeText(event.clipboardData ? event.clipboardData.getData("text/plain") : "");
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
    keyInput.disabled = false;
    document.body.classList.remove("answered");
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
      if (afterEnter) document.body.classList.add("answered");  // a line entered: the touch keys mean something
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
      keyInput.disabled = true;  // the game reads no more: the focus cannot fall into its field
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
