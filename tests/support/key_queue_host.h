#pragma once
// The tests' machine for long runs: keys typed for the game's prompts, a
// virtual clock that jumps to every deadline, and no record of what was shown
// (the ScriptedHost keeps every row it is shown, which a run of a million
// commands would pile up). Each time the game shows its screen, the cursor
// must stand inside the grid.

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/silent_host.h"
#include "tests/support/scripted_host.h"  // ScriptExhausted

class KeyQueueHost final : public SilentHost {
 public:
  void press(Key key) { keys_.push_back(key); }
  void typeLine(std::string_view line);
  void dropKeys() { keys_.clear(); }

  // The first screen shown with the cursor outside the grid, in words.
  const std::optional<std::string>& badScreen() const { return badScreen_; }

  Time now() override { return now_; }
  std::optional<Key> waitKey(std::optional<Time> deadline) override;
  void show(const Screen& screen) override;
  double secondsSinceMidnight() override { return 0.0; }

 private:
  Time now_{0};
  std::deque<Key> keys_;
  std::optional<std::string> badScreen_;
};
