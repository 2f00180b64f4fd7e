/*
 * Builds Screens by hand, turns them into ConsoleFrames for a window of a given size with frameOf,
 * and checks the cells, margins, cursor and last used row that result. Screen rows and columns
 * count from 1, while those of a frame count from 0 and include the margin that centres the grid.
 * The last test passes pairs of frames to changedRows, which tells which rows have to be written
 * again.
 */
#include "hosts/windows/console_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/expected_lines.h"

using namespace windows;

namespace {

// Every cell gets a space in colour 7, so a test knows what stands in the cells it does not set.
Screen textScreen() {
  Screen screen;
  for (Cell& cell : screen.cells) cell = Cell{' ', 7};
  return screen;
}

Screen fourColourScreen(std::uint8_t background) {
  Screen screen = textScreen();
  screen.mode = DisplayMode::fourColour;
  screen.width = 40;
  screen.background = background;
  return screen;
}

// Takes the column before the row, the other way round from Screen::at.
const ConsoleCell& at(const ConsoleFrame& frame, int column, int row) { return frame.row(row)[column]; }

std::u16string rowText(const ConsoleFrame& frame, int row) {
  std::u16string text;
  for (int column = 0; column < frame.columns; ++column) text += at(frame, column, row).character;
  return text;
}

TEST(ConsoleFrame, CellsCarryTheirGlyphAndColourCentred) {
  Screen screen = textScreen();
  screen.at(1, 1) = Cell{'M', 14};
  screen.at(1, 80) = Cell{0xC9, 1};  // the double box's corner
  screen.at(25, 2) = Cell{0x82, 4};  // e acute
  screen.at(3, 3) = Cell{0, 7};      // byte 0 shows nothing
  // The 80 by 25 grid leaves 20 columns and 5 rows over: 10 go to the left and, rounding down, 2
  // to the top. Screen cell (25, 2) therefore lands on frame column 11, row 26.
  const ConsoleFrame frame = frameOf(screen, 100, 30);
  ASSERT_EQ(frame.columns, 100);
  ASSERT_EQ(frame.rows, 30);
  EXPECT_EQ(at(frame, 10, 2), (ConsoleCell{u'M', 0x0E}));
  EXPECT_EQ(at(frame, 89, 2), (ConsoleCell{u'\u2554', 0x01}));
  EXPECT_EQ(at(frame, 11, 26), (ConsoleCell{u'\u00e9', 0x04}));
  EXPECT_EQ(at(frame, 12, 4), (ConsoleCell{u' ', 0x07}));
  EXPECT_EQ(at(frame, 9, 2), (ConsoleCell{u' ', 0}));   // margin, left
  EXPECT_EQ(at(frame, 90, 2), (ConsoleCell{u' ', 0}));  // margin, right
  EXPECT_EQ(rowText(frame, 0), std::u16string(100, u' '));
  EXPECT_EQ(frame.lastUsedRow, 26);
  EXPECT_FALSE(frame.cursor);
}

TEST(ConsoleFrame, FortyColumnCellsTakeTwoColumnsAndTheMarginTakesTheBackground) {
  Screen screen = fourColourScreen(5);
  screen.at(12, 1) = Cell{'T', 3};
  screen.at(12, 40) = Cell{'X', 3};
  const ConsoleFrame frame = frameOf(screen, 90, 27);  // grid at column 5, row 1
  // The cells ask for colour 3 but come out white, 0x0F, on the screen's background 5, moved up
  // four bits to 0x50.
  const std::uint16_t onMagenta = 0x0F | 0x50;
  EXPECT_EQ(at(frame, 5, 12), (ConsoleCell{u'T', onMagenta}));
  EXPECT_EQ(at(frame, 6, 12), (ConsoleCell{u' ', onMagenta}));
  // Screen column 40 starts at 5 + 39 * 2 = 83; its second column, 84, is a space in the same
  // colours.
  EXPECT_EQ(at(frame, 83, 12), (ConsoleCell{u'X', onMagenta}));
  EXPECT_EQ(at(frame, 84, 12), (ConsoleCell{u' ', onMagenta}));
  // The grid covers columns 5 to 84 and rows 1 to 25, so these points lie just outside it on each
  // side and in two corners of the window.
  for (const auto& [column, row] : {std::pair{0, 0}, {4, 12}, {85, 12}, {89, 26}, {40, 0}, {40, 26}})
    EXPECT_EQ(at(frame, column, row), (ConsoleCell{u' ', 0x50})) << column << "," << row;
  EXPECT_EQ(frame.lastUsedRow, 25);  // every row of a coloured screen shows

  // Back in text mode the margin is black again.
  const ConsoleFrame text = frameOf(textScreen(), 90, 27);
  EXPECT_EQ(at(text, 0, 0), (ConsoleCell{u' ', 0}));
  EXPECT_EQ(at(text, 85, 12), (ConsoleCell{u' ', 0}));
}

TEST(ConsoleFrame, TheCursorStandsOnItsCellOnlyWhileShown) {
  Screen screen = textScreen();
  screen.cursorRow = 24;
  screen.cursorColumn = 5;
  EXPECT_FALSE(frameOf(screen, 80, 25).cursor);
  screen.cursorVisible = true;
  // Column 5, row 24 becomes 4, 23 when counted from 0; the larger window below adds its margins
  // of 10 and 2, giving 14, 25.
  EXPECT_EQ(frameOf(screen, 80, 25).cursor, (ConsolePoint{4, 23}));
  EXPECT_EQ(frameOf(screen, 100, 30).cursor, (ConsolePoint{14, 25}));
  screen.cursorColumn = 81;  // past the edge: on the last column, as the PC showed it
  EXPECT_EQ(frameOf(screen, 80, 25).cursor, (ConsolePoint{79, 23}));
  screen.cursorRow = 25;  // row 25 is not shown in a 24-row window
  EXPECT_FALSE(frameOf(screen, 80, 24).cursor);

  Screen wide = fourColourScreen(1);
  wide.cursorVisible = true;
  wide.cursorRow = 3;
  wide.cursorColumn = 10;
  // The cursor takes the first of its cell's two columns: (10 - 1) * 2 = 18.
  EXPECT_EQ(frameOf(wide, 80, 25).cursor, (ConsolePoint{18, 2}));
}

TEST(ConsoleFrame, ASmallWindowShowsTheNoticeInstead) {
  Screen screen = textScreen();
  screen.at(1, 1) = Cell{'M', 7};
  screen.cursorVisible = true;
  // One column fewer than the text grid needs.
  const ConsoleFrame frame = frameOf(screen, 79, 24);
  EXPECT_FALSE(frame.cursor);
  std::u16string all;
  for (int row = 0; row < frame.rows; ++row) all += rowText(frame, row) + u'\n';
  for (const std::string& line : expected::windowTooSmall)
    EXPECT_NE(all.find(std::u16string(line.begin(), line.end())), std::u16string::npos) << line;
  // Drawn at the grid's first cell, the screen's M would be found ahead of the one in the notice.
  EXPECT_EQ(all.find(u'M'), all.find(u"Moonrattle"));  // the grid's M is not drawn
  EXPECT_EQ(frame.lastUsedRow, 12);
}

TEST(ConsoleFrame, OnlyTheRowsThatChangedAreWrittenAgain) {
  Screen screen = textScreen();
  const ConsoleFrame before = frameOf(screen, 100, 30);
  screen.at(5, 1).byte = 'x';
  screen.at(20, 80).colour = 2;
  const ConsoleFrame after = frameOf(screen, 100, 30);
  // Screen rows 5 and 20 lie at frame rows 6 and 21 below the top margin of 2. A changed character
  // or a changed colour is enough by itself.
  EXPECT_EQ(changedRows(before, after), (std::vector<int>{6, 21}));
  EXPECT_TRUE(changedRows(after, after).empty());
  // Against an empty frame or one of another width there is nothing to keep, so all 30 rows are
  // due.
  EXPECT_EQ(changedRows(ConsoleFrame{}, after).size(), 30u);           // nothing shown yet
  EXPECT_EQ(changedRows(frameOf(screen, 90, 30), after).size(), 30u);  // resized
  // The four-colour mode's background changes every row, margin and all.
  EXPECT_EQ(changedRows(frameOf(fourColourScreen(1), 100, 30), frameOf(fourColourScreen(2), 100, 30)).size(),
            30u);
}

}  // namespace
