/*
 * Bridges the game's C++ to the page's JavaScript. Each function in namespace page hands its
 * arguments to a js_ import, whose body runs on the global Moonrattle object or, for linger, on a
 * plain timer. Imports made with EM_JS run to the end and return at once. Those made with
 * EM_ASYNC_JS unwind the C++ stack and resume it when the awaited promise settles, so callers see
 * an ordinary blocking call while the page's events go on.
 */
#include "hosts/browser/page_calls.h"

#include <emscripten.h>

// The scripts' side, named js_ after what they do. (At file scope: EM_JS
// declares C functions that the module imports.)
// clang-format off
EM_JS(int, js_takeKey, (), { return Moonrattle.takeKey(); });

EM_ASYNC_JS(void, js_waitForKey, (double milliseconds), { await Moonrattle.waitForKey(milliseconds); });

// setTimeout never runs its callback within the call, so even a duration of zero gives the browser
// a turn.
EM_ASYNC_JS(void, js_linger, (double milliseconds), {
  await new Promise(resolve => setTimeout(resolve, milliseconds));
});

// UTF8ToString copies up to the terminating zero, so the caller's buffer need only live for the
// call.
EM_JS(void, js_setRow, (int row, const char* markup), { Moonrattle.screen.setRow(row, UTF8ToString(markup)); });

EM_JS(void, js_setLook,
      (int columns, int background, int cursorShown, int cursorColour, int cursorRow, int cursorColumn,
       int insert), {
  Moonrattle.screen.setLook({
    columns: columns,
    background: background,
    cursorShown: cursorShown !== 0,
    cursorColour: cursorColour,
    cursorRow: cursorRow,
    cursorColumn: cursorColumn,
    insert: insert !== 0,
  });
});

EM_JS(void, js_setLine, (const char* text, int cursor), { Moonrattle.setLine(UTF8ToString(text), cursor); });

EM_JS(void, js_announce, (int afterEnter, const char* lines), {
  Moonrattle.announce(afterEnter !== 0, UTF8ToString(lines));
});

EM_JS(void, js_bell, (), { Moonrattle.speaker.bell(); });

EM_JS(void, js_startTone, (int hertz, double seconds), { Moonrattle.speaker.start(hertz, seconds); });

EM_JS(void, js_stopTone, (), { Moonrattle.speaker.stop(); });

EM_ASYNC_JS(void, js_waitForStart, (), { await Moonrattle.waitForStart(); });

EM_ASYNC_JS(void, js_waitForPlayAgain, (), { await Moonrattle.waitForPlayAgain(); });
// clang-format on

namespace page {

int takeKey() { return js_takeKey(); }
void waitForKey(double milliseconds) { js_waitForKey(milliseconds); }
void linger(double milliseconds) { js_linger(milliseconds); }
void setRow(int row, const char* markup) { js_setRow(row, markup); }
void setLook(int columns, int background, bool cursorShown, int cursorColour, int cursorRow, int cursorColumn,
             bool insert) {
  // The order must match js_setLook's parameters: they are all ints, so two swapped ones would
  // still compile. The flags cross as 0 or 1 and become JavaScript booleans there.
  js_setLook(columns, background, cursorShown ? 1 : 0, cursorColour, cursorRow, cursorColumn, insert ? 1 : 0);
}
void setLine(const char* text, int cursor) { js_setLine(text, cursor); }
void announce(bool afterEnter, const char* lines) { js_announce(afterEnter ? 1 : 0, lines); }
void bell() { js_bell(); }
void startTone(int hertz, double seconds) { js_startTone(hertz, seconds); }
void stopTone() { js_stopTone(); }
void waitForStart() { js_waitForStart(); }
void waitForPlayAgain() { js_waitForPlayAgain(); }

}  // namespace page
