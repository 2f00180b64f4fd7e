#pragma once
// The PC's keyboard buffer: the keys the host has handed over that the game
// has not taken yet, oldest first. Keys reach it only when the Console takes
// them from the host: all it already holds, or one wait for the next. Ctrl+C
// never joins the buffer: it calls the break handler, which does not return.

#include <deque>
#include <functional>
#include <optional>

#include "console/clock.h"
#include "console/host.h"
#include "console/key.h"
#include "console/screen.h"

class KeyboardBuffer {
 public:
  // `screen` is shown to the host before every wait.
  KeyboardBuffer(Host& host, const Screen& screen, std::function<void()> onBreak);

  // Moves every key the host already holds into the buffer, without waiting.
  void takeArrived();

  // One wait for the next key, until `deadline` (for ever when none is given).
  // Returns whether a key arrived; it goes into the buffer behind the others.
  bool waitForKey(std::optional<Time> deadline);

  // One wait for a key press until `deadline` (Host::waitKeyPress); a key the
  // host had to take goes into the buffer. Returns whether a key was pressed.
  bool waitForPress(Time deadline);

  // The oldest key, waiting for one while the buffer is empty.
  Key nextKey();

  // The oldest key, or nothing when the buffer is empty; never waits.
  std::optional<Key> takeKey();

  // Drops up to `count` keys, oldest first.
  void drop(int count);
  void clear() { keys_.clear(); }

 private:
  void receive(Key key);

  Host& host_;
  const Screen& screen_;
  std::function<void()> onBreak_;
  std::deque<Key> keys_;
};
