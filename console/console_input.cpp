// The keyboard buffer and line input. Keys reach the buffer from the host
// whenever the Console takes keys; Ctrl+C among them ends the program.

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

void Console::receive(Key key) {
  if (key.kind == KeyKind::ctrlBreak) breakOut();
  keyboard_.push_back(key);
}

// Moves every key the host already holds into the buffer, without waiting.
void Console::takeArrivedKeys() {
  while (std::optional<Key> key = host_.waitKey(host_.now())) receive(*key);
}

// One wait for the next key, shown the screen first. A key that arrives goes
// into the buffer behind the others; nothing arrives once the deadline passes.
std::optional<Key> Console::waitForKey(std::optional<Time> deadline) {
  host_.show(screen_);
  std::optional<Key> key = host_.waitKey(deadline);
  if (key) receive(*key);
  return key;
}

std::string Console::pollKey() {
  takeArrivedKeys();
  if (keyboard_.empty()) return {};
  const Key key = keyboard_.front();
  keyboard_.pop_front();
  return keyText(key);
}

void Console::discardKeys(int count) {
  takeArrivedKeys();
  for (int dropped = 0; dropped < count && !keyboard_.empty(); ++dropped) keyboard_.pop_front();
}

std::string Console::readLine() {
  LineState line;
  LineView view(screen_, host_);
  const std::uint8_t colour = drawColour();
  screen_.cursorVisible = true;
  screen_.insertState = false;
  lineEnd_ = view.end();
  takeArrivedKeys();
  for (;;) {
    while (keyboard_.empty()) waitForKey(std::nullopt);
    const Key key = keyboard_.front();
    keyboard_.pop_front();
    EditStep step = editLine(std::move(line), key);
    line = std::move(step.line);
    if (step.outcome == EditOutcome::finished) break;
    if (step.outcome == EditOutcome::refused) beep();
    if (step.outcome == EditOutcome::ignored) continue;
    view.redraw(screen_, line.text, line.cursor, colour);
    screen_.insertState = line.insert;
    lineEnd_ = view.end();
  }
  lineEnd_.reset();
  screen_.cursorVisible = false;
  screen_.insertState = false;
  // The line end is made from the row the cursor stands on, wherever in the
  // line that is.
  lineEnd();
  return line.text;
}
