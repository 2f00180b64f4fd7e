#pragma once
// A game on the tests' machine: a scripted host, a scripted random sequence
// (every draw 0 unless a test pushes others: no escapade starts, and a random
// reply is the first of the six), a Console over both and a house set up as at
// the start of play; with helpers to put the evening in a given state, to play
// a step and to read what it printed.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "state/game_state.h"
#include "state/resume_point.h"
#include "tests/support/scripted_host.h"
#include "tests/support/text_rows.h"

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

// The lines printed on the Console's screen so far, trailing blanks trimmed
// (a last line without its line end included). For unit cases, which print
// little: a scroll, which loses the first lines, fails the test.
Lines printedOn(const Console& console);

// Every field of the two states equal.
bool sameState(const GameState& a, const GameState& b);

// A game to hold in a test of its own or several to a test.
struct ScriptedGame {
  ScriptedGame();
  ScriptedGame(const ScriptedGame&) = delete;
  ScriptedGame& operator=(const ScriptedGame&) = delete;

  // The evening's progress, the player's room and what is carried or lies
  // where. carry() and layIn() take the object out of wherever it was.
  void setEscapade(int count, int busy);
  void standIn(RoomId room);
  void carry(std::string_view object);
  void layIn(RoomId room, std::string_view object);
  bool isCarried(std::string_view object) const;
  bool existsAnywhere(std::string_view object) const;

  // The player's answer to the advert, typed ahead.
  void takeTheJob() { host.typeLine("y"); }

  // One look point with the escapade roll drawing `draw`.
  Lines look(double draw);
  // A command line as the player types it, answered by dispatchCommand;
  // say() gives where the game goes on, command() what it printed.
  ResumePoint say(std::string_view typed);
  Lines command(std::string_view line);
  // What describeRoom prints for the current room.
  Lines roomText();
  // What the Console's screen holds so far (printedOn).
  Lines printed() const { return printedOn(console); }

  // The player types these lines, one per prompt, into the game as it stands
  // after the opening; returns the screen's history when the game waits for
  // a line that does not come, or ends (then `ended` is set).
  Lines play(const std::vector<std::string>& lines);

  ScriptedHost host;
  ScriptedRandom* random;  // owned by the console
  Console console;
  GameState state;
  bool ended = false;

 private:
  void removeEverywhere(std::string_view object);
};

class GameTest : public ::testing::Test, public ScriptedGame {};
