// The page's picture of a screen: each row's colour runs, named by class,
// and the look around the rows.
#include <gtest/gtest.h>

#include <string>

#include "console/screen.h"
#include "hosts/browser/page_look.h"
#include "hosts/browser/row_markup.h"

namespace {

// Puts one cell per byte, counting rows and columns from 1. Nothing wraps, so the text must fit in
// the row.
void write(Screen& screen, int row, int column, std::string_view text, std::uint8_t colour) {
  // The cast keeps bytes such as 0xDA from turning negative where char is signed.
  for (char byte : text) screen.at(row, column++) = Cell{static_cast<std::uint8_t>(byte), colour};
}

// The text goes in as it stands, so callers pass it already escaped, as in &gt; for a greater-than
// sign.
std::string span(int colour, std::string_view text) {
  return "<span class=\"c" + std::to_string(colour) + "\">" + std::string(text) + "</span>";
}

std::string blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// Mode and width are separate fields, and a default Screen is 80 columns of text, so both are set
// here.
Screen fourColourScreen() {
  Screen screen;
  screen.mode = DisplayMode::fourColour;
  screen.width = 40;
  return screen;
}

TEST(RowMarkup, ABlankRowIsOneRunOfItsWidth) {
  EXPECT_EQ(rowMarkup(Screen{}, 1), span(7, blanks(80)));
  // The graphics modes draw every cell white, blanks too (pc_display.h).
  EXPECT_EQ(rowMarkup(fourColourScreen(), 25), span(15, blanks(40)));
}

TEST(RowMarkup, TheGraphicsModesDrawEveryCellAndTheCursorWhiteWhateverColourItHolds) {
  // Only the mode changes between the passes; the width stays 40, hence two letters and 38 blanks
  // in a single run.
  for (DisplayMode mode : {DisplayMode::fourColour, DisplayMode::twoColour}) {
    Screen screen = fourColourScreen();
    screen.mode = mode;
    write(screen, 2, 1, "A", 10);
    write(screen, 2, 2, "B", 4);
    screen.cursorVisible = true;
    screen.cursorRow = 2;
    screen.cursorColumn = 2;
    EXPECT_EQ(rowMarkup(screen, 2), span(15, "AB" + blanks(38))) << int(mode);
    EXPECT_EQ(pageLookOf(screen).cursorColour, 15) << int(mode);
  }
}

TEST(RowMarkup, EachColourChangeOpensARunAndSpacesJoinTheRunBeforeThem) {
  Screen screen;
  write(screen, 24, 1, "Living Room.", 7);
  write(screen, 25, 1, ">get key", 10);
  screen.at(25, 5).colour = 7;  // the space between the words, in another colour
  EXPECT_EQ(rowMarkup(screen, 24), span(7, "Living Room." + blanks(68)));
  // The blanks after the command still hold the default colour 7 but join the run of colour 10: 8
  // characters and 72 blanks make 80.
  EXPECT_EQ(rowMarkup(screen, 25), span(10, "&gt;get key" + blanks(72)));

  write(screen, 3, 1, " A", 10);
  write(screen, 3, 3, "B", 6);
  // B is not a space, so its colour 6 opens a second run, which then takes the 77 blanks to the
  // row's end.
  EXPECT_EQ(rowMarkup(screen, 3), span(10, " A") + span(6, "B" + blanks(77)));

  write(screen, 4, 1, "Z", 0x8E);  // the attribute's blink bit: only the low four name the colour
  // 0x8E keeps 0x0E in its low four bits, which is class 14.
  EXPECT_EQ(rowMarkup(screen, 4), span(14, "Z" + blanks(79)));
}

TEST(RowMarkup, BytesBecomeTheirGlyphsEscapedForHtml) {
  Screen screen;
  write(screen, 1, 1, "<a & b>", 7);
  write(screen, 2, 1, "\xDA\xC4\xBF\x82", 15);  // a box's corner, its line, the other corner, e acute
  screen.at(3, 1) = Cell{0, 7};                 // byte 0 shows nothing
  screen.at(3, 2) = Cell{'x', 7};
  // An escape counts as the one cell it stands for: 7 characters and 73 blanks fill the row,
  // however long the markup gets.
  EXPECT_EQ(rowMarkup(screen, 1), span(7, "&lt;a &amp; b&gt;" + blanks(73)));
  EXPECT_EQ(rowMarkup(screen, 2), span(15, "\u250C\u2500\u2510\u00E9" + blanks(76)));
  // Byte 0 still takes up its column, as a space, so x stays in column 2.
  EXPECT_EQ(rowMarkup(screen, 3), span(7, " x" + blanks(78)));
}

TEST(PageLook, TheFortyColumnModesBackgroundFillsTheScreenAndItsBorder) {
  Screen screen = fourColourScreen();
  screen.background = 5;
  const PageLook look = pageLookOf(screen);
  EXPECT_EQ(look.columns, 40);
  EXPECT_EQ(look.background, 5);

  Screen text;
  EXPECT_EQ(pageLookOf(text).columns, 80);
  EXPECT_EQ(pageLookOf(text).background, 0);
}

TEST(PageLook, TheCursorShowsWhileALineIsReadInTheColourOfItsCell) {
  Screen screen;
  EXPECT_FALSE(pageLookOf(screen).cursorShown);
  Screen moved = screen;
  moved.cursorRow = 12;
  moved.cursorColumn = 30;
  // Two looks must compare equal here, so a hidden cursor's position may not reach the PageLook.
  EXPECT_EQ(pageLookOf(moved), pageLookOf(screen)) << "a hidden cursor's moves change nothing on the page";

  screen.cursorVisible = true;
  screen.cursorRow = 24;
  screen.cursorColumn = 3;
  // Only this cell is coloured; the rest hold 7, so a colour read from another cell would show.
  screen.at(24, 3).colour = 10;
  PageLook look = pageLookOf(screen);
  EXPECT_TRUE(look.cursorShown);
  EXPECT_EQ(look.cursorRow, 24);
  EXPECT_EQ(look.cursorColumn, 3);
  EXPECT_EQ(look.cursorColour, 10);
  EXPECT_FALSE(look.insert);

  screen.insertState = true;
  EXPECT_TRUE(pageLookOf(screen).insert);
}

TEST(PageLook, ACursorPastTheEdgeTakesTheColourOfTheLastColumn) {
  Screen screen;
  screen.cursorVisible = true;
  // One past the last of 80 columns. The row is left at its default, 1, so the cell looked up is
  // the one at row 1, column 80.
  screen.cursorColumn = 81;
  screen.at(1, 80).colour = 12;
  EXPECT_EQ(pageLookOf(screen).cursorColumn, 80);
  EXPECT_EQ(pageLookOf(screen).cursorColour, 12);
}

}  // namespace
