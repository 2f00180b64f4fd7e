// How the PC showed a screen, whatever draws it: the colours by display
// mode, the border, which rows show something and where the cursor stands.

#include "console/pc_display.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Makes an otherwise default screen in the given mode. The width is set along with the mode, 40
// columns for four colours and 80 for the others, because the column limits tested below depend on
// it. The background is stored even in modes that do not show it.
Screen screenIn(DisplayMode mode, std::uint8_t background) {
  Screen screen;
  screen.mode = mode;
  screen.width = mode == DisplayMode::fourColour ? 40 : 80;
  screen.background = background;
  return screen;
}

constexpr DisplayMode text = DisplayMode::text;
constexpr DisplayMode four = DisplayMode::fourColour;
constexpr DisplayMode two = DisplayMode::twoColour;

// Only text mode uses the cell's own colour. Four-colour mode draws white on the screen's
// background and gives the border the same colour; two-colour mode is white on black.
TEST(PcDisplay, EachModeDrawsItsCellsAndItsBorderInItsOwnColours) {
  struct Case {
    DisplayMode mode;
    std::uint8_t background;
    Cell cell;
    PcColours colours;
    std::uint8_t border;
    const char* what;
  };
  using enum PcColour;
  const Case cases[] = {
      {text, black, {'>', lightGreen}, {lightGreen, black}, black, "the cell's colour on black"},
      {text, magenta, {'a', brown}, {brown, black}, black, "a background left over shows nowhere"},
      {four, magenta, {'T', lightGreen}, {white, magenta}, magenta, "white on the screen's background"},
      {four, magenta, {' ', lightGrey}, {white, magenta}, magenta, "a blank shows the background too"},
      {four, lightBlue, {'T', white}, {white, lightBlue}, lightBlue, "a bright background"},
      {four, black, {'T', white}, {white, black}, black, "four colours on black"},
      {two, black, {'x', red}, {white, black}, black, "white on black whatever the cell holds"},
      {two, magenta, {'x', white}, {white, black}, black, "a background left over shows nowhere"},
  };
  for (const Case& c : cases) {
    const Screen screen = screenIn(c.mode, c.background);
    EXPECT_EQ(pcColoursOf(screen, c.cell), c.colours) << c.what;
    EXPECT_EQ(borderColourOf(screen), c.border) << c.what;
  }
}

TEST(PcDisplay, ARowShowsSomethingWhenItHoldsACharacterOrTheFourColourBackground) {
  struct Case {
    const char* what;
    DisplayMode mode;
    std::uint8_t background;
    std::vector<CellPlace> characters;  // where an 'x' stands
    std::vector<CellPlace> zeros;       // where a byte 0 stands
    bool shows;                         // row 7
  };
  // On a coloured four-colour screen the background itself is visible, so even a blank row shows
  // something. Column 41 can be written while the screen is 40 wide, but lies outside what is
  // shown and must not count.
  const Case cases[] = {
      {"a blank row", text, 0, {}, {}, false},
      {"a character in the first column", text, 0, {{7, 1}}, {}, true},
      {"a character in the last column", text, 0, {{7, 80}}, {}, true},
      {"a character on the next row only", text, 0, {{8, 1}}, {}, false},
      {"byte 0 shows nothing", text, 0, {}, {{7, 1}, {7, 3}}, false},
      {"a blank row on a black four-colour screen", four, 0, {}, {}, false},
      {"a blank row on a magenta four-colour screen", four, PcColour::magenta, {}, {}, true},
      {"a character beyond the forty columns", four, 0, {{7, 41}}, {}, false},
      {"a blank row with a background left over", two, PcColour::magenta, {}, {}, false},
  };
  for (const Case& c : cases) {
    Screen screen = screenIn(c.mode, c.background);
    // Rows and columns count from 1, so {7, 1} is the first cell of the row that is checked.
    for (const CellPlace& place : c.characters) screen.at(place.row, place.column).byte = 'x';
    for (const CellPlace& place : c.zeros) screen.at(place.row, place.column).byte = 0;
    EXPECT_EQ(rowShowsSomething(screen, 7), c.shows) << c.what;
  }
}

// A cursor column one past the width is a valid state: it is where the cursor stands after a
// character filled the last column. Only the shown place is pulled back, so 81 gives 80, and 41 on
// forty columns gives 40.
TEST(PcDisplay, TheCursorStandsOnItsCellAndPastTheEdgeOnTheLastColumn) {
  struct Case {
    const char* what;
    DisplayMode mode;
    bool visible;
    int row, column;
    // Empty when no cursor is to be drawn; being hidden goes before any correction at the edge.
    std::optional<CellPlace> shown;
  };
  const Case cases[] = {
      {"hidden", text, false, 24, 3, std::nullopt},
      {"hidden past the edge", text, false, 24, 81, std::nullopt},
      {"on its cell", text, true, 24, 3, CellPlace{24, 3}},
      {"in the last column", text, true, 24, 80, CellPlace{24, 80}},
      {"past the edge", text, true, 24, 81, CellPlace{24, 80}},
      {"past the edge of forty columns", four, true, 3, 41, CellPlace{3, 40}},
      {"on row 25", two, true, 25, 1, CellPlace{25, 1}},
  };
  for (const Case& c : cases) {
    Screen screen = screenIn(c.mode, 0);
    screen.cursorVisible = c.visible;
    screen.cursorRow = c.row;
    screen.cursorColumn = c.column;
    EXPECT_EQ(shownCursorOf(screen), c.shown) << c.what;
  }
}

// The normal colours are mixed from 0 and 0xAA, the bright ones from 0x55 and 0xFF. Colour 6
// breaks the pattern with its green at 0x55, so a palette computed from the bits alone would fail
// here.
TEST(PcPalette, TheColourAdaptersSixteenColours) {
  EXPECT_EQ(pcRgbOf(0), (PcRgb{0, 0, 0}));
  EXPECT_EQ(pcRgbOf(5), (PcRgb{0xAA, 0, 0xAA}));     // the title's magenta
  EXPECT_EQ(pcRgbOf(6), (PcRgb{0xAA, 0x55, 0}));     // brown, not dark yellow
  EXPECT_EQ(pcRgbOf(7), (PcRgb{0xAA, 0xAA, 0xAA}));  // the story's light grey
  EXPECT_EQ(pcRgbOf(8), (PcRgb{0x55, 0x55, 0x55}));
  EXPECT_EQ(pcRgbOf(10), (PcRgb{0x55, 0xFF, 0x55}));  // the prompt's light green
  EXPECT_EQ(pcRgbOf(15), (PcRgb{0xFF, 0xFF, 0xFF}));
  // A number past 15 must still give a colour: 23 is 16 more than 7 and looks the same.
  EXPECT_EQ(pcRgbOf(16 + 7), pcRgbOf(7));
}

}  // namespace
