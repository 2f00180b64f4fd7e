/*
 * Queues keys between the host and the game: arrivals join at the back through one shared step
 * that also catches Ctrl+C, and reads leave from the front. Both waits show the screen first;
 * collecting keys already there does not.
 */
#include "console/keyboard_buffer.h"

#include <utility>

KeyboardBuffer::KeyboardBuffer(Host& host, const Screen& screen, std::function<void()> onBreak)
    : host_(host), screen_(screen), onBreak_(std::move(onBreak)) {}

void KeyboardBuffer::receive(Key key) {
  if (key.kind == KeyKind::ctrlBreak) onBreak_();
  keys_.push_back(key);
}

void KeyboardBuffer::takeArrived() {
  while (std::optional<Key> key = host_.waitKey(host_.now())) receive(*key);
}

bool KeyboardBuffer::waitForKey(std::optional<Time> deadline) {
  host_.show(screen_);
  std::optional<Key> key = host_.waitKey(deadline);
  if (key) receive(*key);
  return key.has_value();
}

// A press may be reported with no key taken, so true does not promise that takeKey will find one.
bool KeyboardBuffer::waitForPress(Time deadline) {
  host_.show(screen_);
  const Host::KeyPress press = host_.waitKeyPress(deadline);
  if (press.taken) receive(*press.taken);
  return press.pressed;
}

Key KeyboardBuffer::nextKey() {
  while (keys_.empty()) waitForKey(std::nullopt);
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

std::optional<Key> KeyboardBuffer::takeKey() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyboardBuffer::drop(int count) {
  for (int dropped = 0; dropped < count && !keys_.empty(); ++dropped) keys_.pop_front();
}
