/*
 * Drives a sequence of keys through the line editor, either alone or behind a Console's readLine,
 * and aborts the process at the first broken rule. checkEditor feeds the line from one step into
 * the next, while checkReadLines queues the keys on a host first and reads lines until an
 * exception ends the run.
 */
#include "tests/support/line_checks.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "console/console.h"
#include "console/line_editor.h"
#include "console/terminated.h"
#include "tests/support/key_queue_host.h"

// abort need not flush open streams, but stderr is unbuffered, so the message still gets out.
void failCheck(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s (%s)\n", what, detail.c_str());
  std::abort();
}

namespace {

void checkLine(const LineState& line) {
  if (line.text.size() > static_cast<std::size_t>(maxLineLength))
    failCheck("line too long", line.text.size());
  // The cursor may stand just after the last character: with "abc", 3 passes and 4 fails.
  if (line.cursor < 0 || line.cursor > static_cast<int>(line.text.size()))
    failCheck("cursor outside the line", line.cursor);
}

void checkCursorInGrid(const Screen& screen) {
  if (screen.cursorRow < 1 || screen.cursorRow > Screen::rows)
    failCheck("cursor row outside the grid", screen.cursorRow);
  // One column past the edge is allowed: 81 passes on an 80-wide screen, 82 fails.
  if (screen.cursorColumn < 1 || screen.cursorColumn > screen.width + 1)
    failCheck("cursor column outside the grid", screen.cursorColumn);
}

}  // namespace

void checkEditor(const std::vector<Key>& keys) {
  LineState line;
  for (const Key& key : keys) {
    EditStep step = editLine(line, key);
    checkLine(step.line);
    // (A refused Right still ends the insert state, as every Right does.)
    const bool kept = step.line.text == line.text && step.line.cursor == line.cursor;
    if (step.outcome == EditOutcome::refused && !kept) failCheck("a refused key changed the line", 0);
    // Stricter than for a refused key: the whole LineState must be equal, not just its text and
    // cursor.
    if (step.outcome == EditOutcome::ignored && !(step.line == line))
      failCheck("an ignored key changed the line", 0);
    line = step.outcome == EditOutcome::finished ? LineState{} : step.line;
  }
}

// readLine runs on the record-less test machine: the ScriptedHost's copy of
// the screen and its transcript at every key would slow the fuzzers twentyfold.
void checkReadLines(DisplayMode mode, int row, int column, const std::vector<Key>& keys) {
  KeyQueueHost host;
  Console console(host, std::make_unique<ScriptedRandom>());
  console.setDisplayMode(mode);
  console.moveCursor(row, column);
  console.printText(">");
  for (const Key& key : keys) host.press(key);
  // This Enter closes whatever line the keys left open, so that its checks run too; the next
  // readLine then finds the queue empty and ScriptExhausted ends the loop.
  host.press(Key::of(KeyKind::enter));
  try {
    for (;;) {
      std::string line = console.readLine();
      if (line.size() > static_cast<std::size_t>(maxLineLength))
        failCheck("readLine returned too much", line.size());
      checkCursorInGrid(console.screen());
      if (console.screen().cursorColumn != 1)
        failCheck("Enter left the cursor off column 1", console.screen().cursorColumn);
    }
  } catch (const ScriptExhausted&) {
    // Every key typed.
  } catch (const Terminated&) {
    // Ctrl+C: "*Break*" and the end of the program.
    checkCursorInGrid(console.screen());
  }
  if (host.badScreen()) {
    std::fprintf(stderr, "%s\n", host.badScreen()->c_str());
    std::abort();
  }
}
