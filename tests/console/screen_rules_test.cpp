// Output on the PC screen: where text lands, when the window scrolls, what a
// display-mode switch and a colour change do.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "console_test_support.h"

namespace {

// Fills one row per number, so a row's text tells which line it held before any scroll. From a
// fresh screen, 23 lines fill rows 1 to 23 and leave the cursor on row 24 with nothing scrolled
// yet.
void printNumberedLines(Console& console, int count) {
  for (int line = 1; line <= count; ++line) console.printLine("line " + std::to_string(line));
}

TEST(LineEnd, OnRow24ScrollsTheWindowAndStaysOnRow24) {
  ScriptedConsole machine;
  printNumberedLines(machine.console, 23);
  // The checks below mean something only if the next line end is the first one made from row 24,
  // so a wrong start aborts the test here.
  ASSERT_EQ(machine.console.screen().cursorRow, textWindowBottom);
  machine.console.printLine("last");
  const Screen& screen = machine.console.screen();
  EXPECT_EQ(rowOf(screen, 1), "line 2");
  EXPECT_EQ(rowOf(screen, 22), "line 23");
  EXPECT_EQ(rowOf(screen, 23), "last");
  // The scroll moves "last" up to row 23 together with the rest, which frees row 24 for the next
  // output.
  EXPECT_EQ(rowOf(screen, textWindowBottom), "");
  EXPECT_EQ(screen.cursorRow, textWindowBottom);
  EXPECT_EQ(screen.cursorColumn, 1);
  EXPECT_EQ(screen.scrolls, 1u);
}

TEST(LineEnd, OnRow25LeavesItsTextThereAndScrollsOnlyTheWindow) {
  ScriptedConsole machine;
  printNumberedLines(machine.console, 3);
  // Row 25 lies below the scrolling window. Text can only get there by an explicit move, since
  // line ends in the window stop at row 24.
  machine.console.moveCursor(25, 1);
  machine.console.printLine("bottom");
  const Screen& screen = machine.console.screen();
  EXPECT_EQ(rowOf(screen, 25), "bottom");
  EXPECT_EQ(rowOf(screen, 1), "line 2");
  EXPECT_EQ(rowOf(screen, 2), "line 3");
  EXPECT_EQ(rowOf(screen, textWindowBottom), "");
  EXPECT_EQ(screen.cursorRow, textWindowBottom);
  EXPECT_EQ(screen.cursorColumn, 1);
  EXPECT_EQ(screen.scrolls, 1u);
}

TEST(LineEnd, EmptyPrintLineAfterALineEndLeavesAnEmptyRow) {
  ScriptedConsole machine;
  machine.console.printLine("a");
  // The line end after "a" has already put the cursor on row 2, so this call uses up row 2 and "b"
  // lands on row 3.
  machine.console.printLine();
  machine.console.printLine("b");
  EXPECT_EQ(rowOf(machine.console.screen(), 2), "");
  EXPECT_EQ(rowOf(machine.console.screen(), 3), "b");
}

// One line printed from the top left corner. Its last character is a 'y', so the second row shows
// whether exactly that character wrapped.
struct WrapCase {
  DisplayMode mode;
  int length;
  int cursorRowAfterLine;  // after printLine of `length` characters from row 1
  std::string secondRow;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WrapCase. It words the parameter in failure messages.
void PrintTo(const WrapCase& wrap, std::ostream* out) {
  *out << wrap.length << " characters in mode " << static_cast<int>(wrap.mode);
}

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, AFullRowMakesNoEmptyRowAndOneMoreCharacterWraps) {
  const WrapCase& wrap = GetParam();
  ScriptedConsole machine(wrap.mode);
  // The length must be at least 1: a negative count would turn into a huge one in the cast. For 81
  // this gives 80 times 'x' and then the 'y'.
  const std::string text = std::string(static_cast<std::size_t>(wrap.length - 1), 'x') + "y";
  machine.console.printLine(text);
  const Screen& screen = machine.console.screen();
  // With 80 characters on an 80-column row the cursor waits past the edge, and the line end takes
  // it to row 2, not 3. With 81 the 'y' wraps to row 2 and the line end goes on to row 3.
  EXPECT_EQ(screen.cursorRow, wrap.cursorRowAfterLine);
  EXPECT_EQ(screen.cursorColumn, 1);
  EXPECT_EQ(rowOf(screen, 2), wrap.secondRow);
  EXPECT_EQ(rowOf(screen, 3), "");
}

// The text and four-colour modes are tried at exactly their width and one beyond it. The
// two-colour case pins its width to 80 columns as well, because only the 81st character may reach
// row 2.
INSTANTIATE_TEST_SUITE_P(BothWidths, Wrapping,
                         ::testing::Values(WrapCase{DisplayMode::text, 80, 2, ""},
                                           WrapCase{DisplayMode::text, 81, 3, "y"},
                                           WrapCase{DisplayMode::fourColour, 40, 2, ""},
                                           WrapCase{DisplayMode::fourColour, 41, 3, "y"},
                                           WrapCase{DisplayMode::twoColour, 81, 3, "y"}));

// A plain TEST can share the suite name, since the parameterised tests are registered under
// BothWidths/Wrapping and the two fixtures do not clash.
TEST(Wrapping, AFullRowLeavesTheCursorPastTheEdgeUntilTheNextCharacter) {
  ScriptedConsole machine;
  machine.console.printText(std::string(80, 'x'));
  EXPECT_EQ(machine.console.screen().cursorRow, 1);
  // Column 81 is one more than the width and marks a wrap still to be made. Code that uses
  // cursorColumn as a cell position has to allow for this value.
  EXPECT_EQ(machine.console.screen().cursorColumn, 81);
  machine.console.printText("z");
  EXPECT_EQ(rowOf(machine.console.screen(), 2), "z");
  EXPECT_EQ(machine.console.screen().cursorColumn, 2);
}

TEST(Wrapping, PastTheEdgeOfRow25ContinuesOnRow24AndScrolls) {
  ScriptedConsole machine;
  machine.console.printLine("top");
  machine.console.moveCursor(25, 1);
  // The 't' is the 81st character, so the wrap happens in the middle of one printText call. Row 25
  // has no row below it, hence the window scrolls once and the text goes on in row 24.
  machine.console.printText(std::string(80, 'x') + "tail");
  const Screen& screen = machine.console.screen();
  EXPECT_EQ(rowOf(screen, 25), std::string(80, 'x'));
  EXPECT_EQ(rowOf(screen, textWindowBottom), "tail");
  EXPECT_EQ(rowOf(screen, 1), "");  // "top" scrolled away
  EXPECT_EQ(screen.scrolls, 1u);
}

TEST(CursorMoves, WithoutAColumnKeepTheColumn) {
  ScriptedConsole machine;
  machine.console.setDisplayMode(DisplayMode::twoColour);
  machine.console.moveCursor(10);
  EXPECT_EQ(machine.console.screen().cursorRow, 10);
  EXPECT_EQ(machine.console.screen().cursorColumn, 1);
  machine.console.printText("abc");
  // "abc" has moved the cursor from column 1 to 4, and only the row changes here.
  machine.console.moveCursor(5);
  EXPECT_EQ(machine.console.screen().cursorRow, 5);
  EXPECT_EQ(machine.console.screen().cursorColumn, 4);
}

TEST(CursorMoves, TextGoesWhereTheCursorWasPut) {
  ScriptedConsole machine(DisplayMode::fourColour);
  machine.console.moveCursor(6, 1);
  machine.console.printLine("title");
  machine.console.moveCursor(7, 1);
  machine.console.printLine("     ");
  EXPECT_EQ(rowOf(machine.console.screen(), 6), "title");
  EXPECT_EQ(machine.console.screen().cursorRow, 8);
  // Going from row 6 to row 7 is a move down, so even the four-colour screen does not linger.
  EXPECT_TRUE(machine.host.lingers().empty());
}

TEST(CursorMoves, OnTheFourColourScreenAMoveUpFromTheLastMoveLingersATick) {
  // An empty column selects the moveCursor call that takes a row alone. The lingers flag holds for
  // the four-colour mode only.
  struct Move {
    int row;
    std::optional<int> column;
    bool lingers;
  };
  // A title line's climb: the first move and the eraser's move down pass at
  // once. A row is compared with the last move's, not with where text left
  // the cursor.
  const Move moves[] = {{20, 1, false}, {21, 1, false}, {19, 1, true},  {19, {}, false},
                        {18, {}, true}, {5, 3, true},   {30, 1, false}, {24, 1, true}};
  for (DisplayMode mode : {DisplayMode::fourColour, DisplayMode::text, DisplayMode::twoColour}) {
    SCOPED_TRACE(static_cast<int>(mode));
    ScriptedConsole machine(mode);
    std::vector<int> expected;
    for (const Move& move : moves) {
      if (move.column)
        machine.console.moveCursor(move.row, *move.column);
      else
        machine.console.moveCursor(move.row);
      machine.console.printLine("title");
      // These two lines make the rule visible: after the move to 20 the cursor stands on 22, so 21
      // is above the cursor but below the last move, and must not linger.
      machine.console.printLine("");  // the cursor ends two rows below the move
      // In the four-colour mode this collects 19, 18, 5 and 24; in the other two modes the list
      // stays empty.
      if (move.lingers && mode == DisplayMode::fourColour) expected.push_back(move.row);
    }
    std::vector<int> rows;
    for (const LingerRecord& linger : machine.host.lingers()) {
      // The recorded row equals the row moved to, so the cursor is already in its new place when
      // the wait begins.
      rows.push_back(linger.cursorRow);
      EXPECT_EQ(linger.duration, clockTick);
    }
    EXPECT_EQ(rows, expected);
  }
}

TEST(CursorMoves, OutOfRangeValuesStayInsideTheGrid) {
  struct Case {
    int row, column, expectedRow, expectedColumn;
  };
  // The four-colour grid has 25 rows and 40 columns, and each coordinate is clamped on its own: 41
  // becomes 40 while -5 becomes 1.
  for (const Case& move : {Case{0, 0, 1, 1}, Case{30, 99, 25, 40}, Case{-5, 41, 1, 40}}) {
    ScriptedConsole machine(DisplayMode::fourColour);
    machine.console.moveCursor(move.row, move.column);
    EXPECT_EQ(machine.console.screen().cursorRow, move.expectedRow) << move.row;
    EXPECT_EQ(machine.console.screen().cursorColumn, move.expectedColumn) << move.column;
    machine.console.printText("ok");  // must land inside the grid
  }
}

TEST(Colours, TextModeColoursOnlyWhatIsWrittenAfterwards) {
  ScriptedConsole machine;
  machine.console.printText("a");
  machine.console.setColour(PcColour::lightGreen);
  machine.console.printText("b");
  machine.console.setColour(PcColour::lightGrey);
  machine.console.printText("c");
  const Screen& screen = machine.console.screen();
  // The colour is stored with each cell, so setColour leaves the cells already written as they
  // are.
  EXPECT_EQ(screen.at(1, 1), (Cell{'a', PcColour::lightGrey}));
  EXPECT_EQ(screen.at(1, 2), (Cell{'b', PcColour::lightGreen}));
  EXPECT_EQ(screen.at(1, 3), (Cell{'c', PcColour::lightGrey}));
  EXPECT_EQ(screen.background, 0);
}

TEST(Colours, FourColourModeTurnsTheWholeBackgroundAlsoBehindEarlierText) {
  ScriptedConsole machine(DisplayMode::fourColour);
  machine.console.printText("TITLE");
  machine.console.setColour(PcColour::magenta);
  machine.console.printText("!");
  const Screen& screen = machine.console.screen();
  // This mode has one background for the whole screen, not one per cell. A colour change sets that
  // and leaves the characters white.
  EXPECT_EQ(screen.background, PcColour::magenta);
  EXPECT_EQ(screen.at(1, 1), (Cell{'T', PcColour::white}));
  EXPECT_EQ(screen.at(1, 6), (Cell{'!', PcColour::white}));
}

TEST(Colours, TwoColourModeDrawsWhiteAndIgnoresColours) {
  ScriptedConsole machine(DisplayMode::twoColour);
  machine.console.setColour(PcColour::magenta);
  machine.console.printText("a");
  EXPECT_EQ(machine.console.screen().at(1, 1), (Cell{'a', PcColour::white}));
  EXPECT_EQ(machine.console.screen().background, 0);
}

TEST(DisplayModes, ASwitchClearsAndResetsEverything) {
  ScriptedConsole machine(DisplayMode::fourColour);
  machine.console.setColour(PcColour::magenta);
  machine.console.moveCursor(20, 3);
  machine.console.printLine("old");
  machine.console.setDisplayMode(DisplayMode::text);
  // The reference is bound before the last print but read after it, so it has to refer to the
  // console's live screen and not to a copy.
  const Screen& screen = machine.console.screen();
  EXPECT_EQ(screen.width, 80);
  EXPECT_EQ(screen.background, 0);
  EXPECT_EQ(screen.cursorRow, 1);
  EXPECT_EQ(screen.cursorColumn, 1);
  EXPECT_EQ(rowOf(screen, 20), "");
  // The first clear comes from building the ScriptedConsole, which selects its mode, and the
  // second from the switch above.
  EXPECT_EQ(screen.clears, 2u);
  machine.console.printText("x");
  EXPECT_EQ(screen.at(1, 1), (Cell{'x', PcColour::lightGrey}));
}

TEST(DisplayModes, TheTextColourReturnsToGreyOnASwitch) {
  ScriptedConsole machine;
  machine.console.setColour(PcColour::lightGreen);
  // The detour is needed because selecting text mode while it is in force would do nothing and
  // leave the green in place.
  machine.console.setDisplayMode(DisplayMode::twoColour);
  machine.console.setDisplayMode(DisplayMode::text);
  machine.console.printText("x");
  EXPECT_EQ(machine.console.screen().at(1, 1).colour, PcColour::lightGrey);
}

TEST(DisplayModes, SelectingTheModeInForceChangesNothing) {
  ScriptedConsole machine;
  machine.console.printText("kept");
  machine.console.setDisplayMode(DisplayMode::text);
  EXPECT_EQ(rowOf(machine.console.screen(), 1), "kept");
  EXPECT_EQ(machine.console.screen().clears, 1u);
}

TEST(DisplayModes, TheFirstSwitchClearsEvenToTheModeTheScreenStartsIn) {
  ScriptedHost host;
  // The Console is built directly here, because a ScriptedConsole has already made its first
  // switch when the test gets it.
  Console console(host, std::make_unique<ScriptedRandom>());
  console.printText("left by the machine");
  console.setDisplayMode(DisplayMode::text);
  EXPECT_EQ(rowOf(console.screen(), 1), "");
  EXPECT_EQ(console.screen().clears, 1u);
}

}  // namespace
