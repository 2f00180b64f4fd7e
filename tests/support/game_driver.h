#pragma once
// One game on the tests' machine, played a command line at a time, with the
// invariants checked after every command. Every number the game draws comes
// from a source the caller gives (the fuzzer's bytes, a seeded generator), so
// every run can be replayed exactly.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "state/game_state.h"
#include "tests/support/game_invariants.h"
#include "tests/support/key_queue_host.h"

class GameDriver {
 public:
  enum class Entry {
    typed,   // typed key by key and read by the game's own prompt (readCommand)
    direct,  // any bytes: upper-cased straight into commandLine, as readCommand would
  };
  enum class Outcome { playing, ended };

  // Sets the house up and runs the first look point. `draw` answers every
  // randomUnit of the game with a number in [0, 1).
  GameDriver(Entry entry, std::function<double()> draw);

  // One command and the look point it may lead to. Returns ended once the game
  // has ended (quit, the parents' return, Ctrl+C); the driver is spent then. A
  // broken invariant, a screen with its cursor outside the grid or the game
  // waiting for a key mid-command is reported through `broken()`.
  Outcome play(std::string_view line);

  const std::optional<std::string>& broken() const { return broken_; }
  const GameState& state() const { return state_; }

 private:
  void enter(std::string_view line);

  Entry entry_;
  KeyQueueHost host_;
  Console console_;
  GameState state_;
  std::optional<GameInvariants> invariants_;
  std::optional<std::string> broken_;
};
