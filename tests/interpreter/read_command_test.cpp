// Reading one command line: the prompt and the echo in light green, the line
// upper-cased as typed, then light grey and one empty line.

#include "interpreter/command_line.h"
#include "tests/support/game_fixture.h"
#include "tests/support/screen_rows.h"

namespace {

class ReadCommand : public GameTest {};

TEST_F(ReadCommand, StoresTheLineUpperCasedWithItsSpaces) {
  const std::pair<std::string, std::string> cases[] = {
      {"get key", "GET KEY"}, {"  e ", "  E "}, {"", ""}, {"Drop Leg Of Lamb", "DROP LEG OF LAMB"},
      {"caf\x82", "CAF\x90"},
  };
  for (const auto& [typed, stored] : cases) {
    host.typeLine(typed);
    readCommand(state, console);
    EXPECT_EQ(state.commandLine, stored) << typed;
  }
}

TEST_F(ReadCommand, PromptAndEchoInColourTenThenAnEmptyLineAndColourSeven) {
  host.typeLine("get it");
  readCommand(state, console);
  console.printLine("reply");

  const Screen& screen = console.screen();
  EXPECT_EQ(rowOf(screen, 1), ">get it");
  for (int column = 1; column <= 7; ++column)
    EXPECT_EQ(screen.at(1, column).colour, PcColour::lightGreen) << column;
  EXPECT_EQ(rowOf(screen, 2), "");
  EXPECT_EQ(rowOf(screen, 3), "reply");
  for (int column = 1; column <= 5; ++column)
    EXPECT_EQ(screen.at(3, column).colour, PcColour::lightGrey) << column;
  EXPECT_EQ(screen.cursorRow, 4);
  EXPECT_EQ(screen.cursorColumn, 1);
}

}  // namespace
