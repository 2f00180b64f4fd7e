/*
 * Printed text wraps late: a character that fills its row leaves the cursor at width + 1, and the
 * next one written makes the line end first.
 */
#include "console/text_screen.h"

#include <algorithm>

std::uint8_t strokeColour(DisplayMode mode, std::uint8_t textColour) {
  return mode == DisplayMode::text ? textColour : std::uint8_t{PcColour::white};
}

void switchDisplayMode(Screen& screen, DisplayMode mode) {
  screen.mode = mode;
  screen.width = mode == DisplayMode::fourColour ? 40 : 80;
  screen.cells.fill(Cell{});
  screen.background = 0;
  screen.cursorRow = 1;
  screen.cursorColumn = 1;
  ++screen.clears;
}

void writeCharacter(Screen& screen, std::uint8_t byte, std::uint8_t colour) {
  // Without this, at() would accept column 41 of a 40-column screen and the character would land
  // unseen.
  if (screen.cursorColumn > screen.width) makeLineEnd(screen);
  screen.at(screen.cursorRow, screen.cursorColumn) = Cell{byte, colour};
  ++screen.cursorColumn;
}

void makeLineEnd(Screen& screen) {
  screen.cursorColumn = 1;
  // Text on row 25 stays where it is: the line end continues as if from row 24.
  if (screen.cursorRow > textWindowBottom) screen.cursorRow = textWindowBottom;
  if (screen.cursorRow == textWindowBottom) {
    scrollTextWindow(screen);
  } else {
    ++screen.cursorRow;
  }
}

// Row 25 counts too, since makeLineEnd takes it to row 24 before its test.
bool lineEndScrolls(const Screen& screen) { return screen.cursorRow >= textWindowBottom; }

void scrollTextWindow(Screen& screen) {
  // Rows are contiguous in the grid: the window moves up as one block.
  const auto windowEnd = screen.cells.begin() + textWindowBottom * Screen::maxColumns;
  // Cells 80..1919 move to 0..1839, front to back as the overlap needs; lastRow is then cell 1840,
  // where row 24 begins.
  const auto lastRow = std::copy(screen.cells.begin() + Screen::maxColumns, windowEnd, screen.cells.begin());
  std::fill(lastRow, windowEnd, Cell{});
  ++screen.scrolls;
}

void placeCursor(Screen& screen, int row, int column) {
  screen.cursorRow = std::clamp(row, 1, Screen::rows);
  // The limit follows the current mode: column 81 becomes 41 when the width is 40.
  screen.cursorColumn = std::clamp(column, 1, screen.width + 1);
}
