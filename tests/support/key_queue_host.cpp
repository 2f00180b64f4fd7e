#include "tests/support/key_queue_host.h"

void KeyQueueHost::typeLine(std::string_view line) {
  for (char byte : line) press(Key::character(static_cast<std::uint8_t>(byte)));
  press(Key::of(KeyKind::enter));
}

// Typed keys answer only a wait for a line (no deadline); a pause or a poll
// sees none, so the clock simply moves on to its deadline.
std::optional<Key> KeyQueueHost::waitKey(std::optional<Time> deadline) {
  if (deadline) {
    if (*deadline > now_) now_ = *deadline;
    return std::nullopt;
  }
  if (keys_.empty()) throw ScriptExhausted{};
  Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyQueueHost::show(const Screen& screen) {
  if (badScreen_) return;
  const bool widthKnown = screen.width == 40 || screen.width == 80;
  const bool rowInside = screen.cursorRow >= 1 && screen.cursorRow <= Screen::rows;
  const bool columnInside = screen.cursorColumn >= 1 && screen.cursorColumn <= screen.width + 1;
  if (!widthKnown || !rowInside || !columnInside)
    badScreen_ = "cursor at " + std::to_string(screen.cursorRow) + "," + std::to_string(screen.cursorColumn) +
                 " on a screen " + std::to_string(screen.width) + " wide";
}
