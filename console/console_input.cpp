// Taking keys: one at a time, dropped, or as a line typed with the line
// editor. Ctrl+C among the keys taken ends the program (breakOut).

#include "console/console.h"

#include "console/line_editor.h"
#include "console/line_view.h"
#include "console/text_screen.h"

namespace {

// What pollKey hands back: the byte of a character key, otherwise a text that
// no character key gives (the game never looks at it).
std::string keyText(Key key) {
  if (key.kind == KeyKind::character) return std::string(1, static_cast<char>(key.byte));
  return std::string{'\0', static_cast<char>(key.kind)};
}

}  // namespace

std::string Console::pollKey() {
  keyboard_.takeArrived();
  const std::optional<Key> key = keyboard_.takeKey();
  return key ? keyText(*key) : std::string{};
}

void Console::discardKeys(int count) {
  keyboard_.takeArrived();
  keyboard_.drop(count);
}

std::string Console::readLine() {
  LineState line;
  LineView view(screen_, host_);
  const std::uint8_t colour = drawColour();
  screen_.cursorVisible = true;
  screen_.insertState = false;
  lineEnd_ = view.end();
  host_.lineEdited(line.text, line.cursor, false);
  keyboard_.takeArrived();
  for (;;) {
    const Key key = keyboard_.nextKey();
    EditStep step = editLine(std::move(line), key);
    line = std::move(step.line);
    if (step.outcome == EditOutcome::finished) break;
    if (step.outcome == EditOutcome::refused) beep();
    if (step.outcome == EditOutcome::ignored) continue;
    view.redraw(screen_, line.text, line.cursor, colour);
    screen_.insertState = line.insert;
    lineEnd_ = view.end();
    host_.lineEdited(line.text, line.cursor, false);
  }
  host_.lineEdited(line.text, line.cursor, true);
  lineEnd_.reset();
  screen_.cursorVisible = false;
  screen_.insertState = false;
  // The line end is made from the row the cursor stands on, wherever in the
  // line that is.
  lineEnd();
  return line.text;
}
