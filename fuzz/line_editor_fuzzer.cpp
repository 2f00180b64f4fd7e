// Whatever keys arrive while a line is typed: the editor's cursor stays inside
// the line, no line grows past 255 characters, a refused or unknown key leaves
// the text and the cursor as they were,
// and the Console's readLine returns lines of at most 255 characters with the
// screen's cursor inside the grid, wherever on the screen the input began.
//
// Input: byte 0 picks the display mode, bytes 1 and 2 the row and column at
// which the input begins; every later byte is a key. A byte from 16 up is that
// character; 1 to 15 are the keys of KeyKind with that number (Enter ends a
// line, Ctrl+C ends the program); 0 makes the byte after it a character
// whatever its value.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "console/console.h"
#include "console/line_editor.h"
#include "console/terminated.h"
#include "fuzz/support/key_queue_host.h"

namespace {

[[noreturn]] void fail(const char* what, long detail) {
  std::fprintf(stderr, "%s (%ld)\n", what, detail);
  std::abort();
}

std::vector<Key> decodeKeys(const std::uint8_t* data, std::size_t size) {
  std::vector<Key> keys;
  for (std::size_t i = 0; i < size; ++i) {
    std::uint8_t byte = data[i];
    if (byte == 0 && i + 1 < size) keys.push_back(Key::character(data[++i]));
    else if (byte >= 1 && byte <= 15) keys.push_back(Key::of(static_cast<KeyKind>(byte)));
    else keys.push_back(Key::character(byte));
  }
  return keys;
}

void checkLine(const LineState& line) {
  if (line.text.size() > static_cast<std::size_t>(maxLineLength)) fail("line too long", line.text.size());
  if (line.cursor < 0 || line.cursor > static_cast<int>(line.text.size())) fail("cursor outside the line", line.cursor);
}

// The editor alone, key by key.
void editKeys(const std::vector<Key>& keys) {
  LineState line;
  for (const Key& key : keys) {
    EditStep step = editLine(line, key);
    checkLine(step.line);
    // (A refused Right still ends the insert state, as every Right does.)
    const bool kept = step.line.text == line.text && step.line.cursor == line.cursor;
    if (step.outcome == EditOutcome::refused && !kept) fail("a refused key changed the line", 0);
    if (step.outcome == EditOutcome::ignored && !(step.line == line)) fail("an ignored key changed the line", 0);
    line = step.outcome == EditOutcome::finished ? LineState{} : step.line;
  }
}

void checkCursorInGrid(const Screen& screen) {
  if (screen.cursorRow < 1 || screen.cursorRow > Screen::rows) fail("cursor row outside the grid", screen.cursorRow);
  if (screen.cursorColumn < 1 || screen.cursorColumn > screen.width + 1)
    fail("cursor column outside the grid", screen.cursorColumn);
}

// The whole of readLine on the tests' machine, line after line.
void readLines(DisplayMode mode, int row, int column, const std::vector<Key>& keys) {
  KeyQueueHost host;
  Console console(host, std::make_unique<ScriptedRandom>());
  console.setDisplayMode(mode);
  console.moveCursor(row, column);
  console.printText(">");
  for (const Key& key : keys) host.press(key);
  host.press(Key::of(KeyKind::enter));
  try {
    for (;;) {
      std::string line = console.readLine();
      if (line.size() > static_cast<std::size_t>(maxLineLength)) fail("readLine returned too much", line.size());
      checkCursorInGrid(console.screen());
      if (console.screen().cursorColumn != 1) fail("Enter left the cursor off column 1", console.screen().cursorColumn);
    }
  } catch (const ScriptExhausted&) {
    // Every key typed.
  } catch (const Terminated&) {
    // Ctrl+C: "*Break*" and the end of the program, with the cursor still in the grid.
    checkCursorInGrid(console.screen());
  }
  if (host.badScreen()) {
    std::fprintf(stderr, "%s\n", host.badScreen()->c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  constexpr DisplayMode modes[] = {DisplayMode::text, DisplayMode::fourColour, DisplayMode::twoColour};
  const DisplayMode mode = modes[data[0] % 3];
  const int row = data[1] % Screen::rows + 1;
  const int column = data[2] % Screen::maxColumns + 1;
  const std::vector<Key> keys = decodeKeys(data + 3, size - 3);
  editKeys(keys);
  readLines(mode, row, column, keys);
  return 0;
}
