#pragma once
// A game set up at the start of play over the tests' scripted machine, with a
// scripted random sequence (every draw 0 unless a test pushes others: no
// escapade starts, and a random reply is the first of the six).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/terminated.h"
#include "interpreter/command_line.h"
#include "interpreter/turn_loop.h"
#include "interpreter/upper_case.h"
#include "state/game_state.h"
#include "tests/support/scripted_host.h"

class GameFixture : public ::testing::Test {
 protected:
  GameFixture() : random(new ScriptedRandom()), console(host, std::unique_ptr<RandomSequence>(random)) {
    setUpGame(state);
  }

  // The lines printed on the Console's screen so far, trailing blanks trimmed
  // (a last line without its line end included). Unit cases print little, so
  // nothing scrolls away.
  std::vector<std::string> printed() const { return printedOn(console); }

  static std::vector<std::string> printedOn(const Console& console) {
    const Screen& screen = console.screen();
    EXPECT_EQ(screen.scrolls, 0u) << "output scrolled: the first lines are lost";
    int lastRow = screen.cursorColumn > 1 ? screen.cursorRow : screen.cursorRow - 1;
    std::vector<std::string> lines;
    for (int row = 1; row <= lastRow; ++row) lines.push_back(trimmed(screen.rowText(row)));
    return lines;
  }

  // The line as readCommand would store it, answered.
  ResumePoint say(std::string_view typed) {
    state.commandLine = upperCase(typed);
    return dispatchCommand(state, console);
  }

  // The player types these lines, one per prompt, into the game as it stands
  // after the opening; returns the screen's history when the game waits for
  // a line that does not come, or ends.
  std::vector<std::string> play(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) host.typeLine(line);
    try {
      startPlay(state, console);
    } catch (const ScriptExhausted&) {
    } catch (const Terminated&) {
      ended = true;
    }
    return host.transcript();
  }

  static std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }

  ScriptedHost host;
  ScriptedRandom* random;  // owned by the console
  Console console;
  GameState state;
  bool ended = false;
};
