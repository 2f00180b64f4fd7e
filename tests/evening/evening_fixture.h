#pragma once
// A game in progress on the tests' machine: a scripted host, a scripted
// random sequence, a Console over both and a house set up as at the start of
// play, with helpers to put the evening in a given state and to read what a
// step printed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "expected_lines.h"
#include "state/game_state.h"
#include "tests/support/scripted_host.h"

// The lines a step printed: the rows of the text window from where the
// cursor stood before the step to where it stands after it, trailing blanks
// trimmed. Follows scrolling through the Screen's scroll counter.
class PrintedLines {
 public:
  explicit PrintedLines(const Console& console);
  Lines lines() const;

 private:
  const Console& console_;
  std::uint64_t firstRow_;
};

std::string trimmedRight(std::string text);

class EveningTest : public ::testing::Test {
 protected:
  EveningTest();

  // The evening's progress, the player's room and what is carried or lies
  // where. carry() and layIn() take the object out of wherever it was.
  void setEscapade(int count, int busy);
  void standIn(RoomId room);
  void carry(std::string_view object);
  void layIn(RoomId room, std::string_view object);
  void removeEverywhere(std::string_view object);
  bool isCarried(std::string_view object) const;
  bool existsAnywhere(std::string_view object) const;

  // One look point with the escapade roll drawing `draw`.
  Lines look(double draw);
  // A command line as the player types it, answered by dispatchCommand.
  Lines command(std::string_view line);
  // What describeRoom prints for the current room.
  Lines roomText();

  ScriptedHost host;
  ScriptedRandom* random;  // owned by console
  Console console;
  GameState state;
};

Lines concat(std::initializer_list<Lines> parts);

// Every field of the two states equal.
bool sameState(const GameState& a, const GameState& b);
