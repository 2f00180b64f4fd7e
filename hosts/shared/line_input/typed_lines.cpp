/*
 * Queues each line's keys for the game and runs the same keys through the line editor, so the
 * returned echo matches what the game will hold.
 */
#include "hosts/shared/line_input/typed_lines.h"

#include <optional>
#include <utility>

#include "console/line_editor.h"
#include "console/terminated.h"
#include "hosts/shared/line_input/line_keys.h"

std::string TypedLines::readLine() {
  const std::optional<std::string> line = lines_.next();
  if (!line) throw Terminated{0};
  LineState echo;
  for (const Key& key : keysOfLine(*line, utf8_)) {
    keys_.push_back(key);
    echo = editLine(std::move(echo), key).line;
  }
  keys_.push_back(Key::of(KeyKind::enter));
  return echo.text;
}

Key TypedLines::take() {
  // Even an empty line queues Enter, so front() has a key.
  if (keys_.empty()) readLine();
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}
