/*
 * Redraws the whole virtual screen on each paint: it erases, asks for a layout from the terminal's
 * present size, then draws either the grid and cursor or the size notice. Each cell passes through
 * the PC colour rules and then the terminal's colour mapping to become an attribute and a colour
 * pair. Either path also records the last used row. Curses must be running before a painter is
 * constructed, because the constructor starts colour.
 */
#include "console/terminal/curses_painter.h"

#include <curses.h>

#include <algorithm>
#include <vector>

#include "console/terminal/colour_mapping.h"
#include "console/terminal/cp437.h"

namespace {

// COLORS has its value only once start_color has succeeded; 0 stands for both no colour and a
// failed start.
int terminalColours() {
  if (!has_colors() || start_color() == ERR) return 0;
  return COLORS;
}

bool rowShowsSomething(const Screen& screen, int row) {
  for (int column = 1; column <= screen.width; ++column) {
    const Cell& cell = screen.at(row, column);
    if (cell.byte != ' ' && cell.byte != 0) return true;
  }
  return screen.mode == DisplayMode::fourColour && screen.background != 0;
}

}  // namespace

CursesPainter::CursesPainter(bool unicode) : unicode_(unicode), colours_(terminalColours()) {}

void CursesPainter::paint(const Screen& screen) {
  werase(stdscr);
  const GridLayout layout = layOut(LINES, COLS, screen.width);
  if (layout.fits) {
    paintGrid(screen, layout);
    placeCursor(screen, layout);
  } else {
    paintNotice();
  }
}

int CursesPainter::attributesFor(const Screen& screen, const Cell& cell, short& pair) const {
  pair = 0;
  const PcColours pc = pcColoursOf(screen, cell);
  // Without colour, brightness is all that survives: light green (10) has bit 8 set and turns
  // bold, light grey (7) stays normal.
  if (colours_ == 0) return (pc.foreground & 8) != 0 ? A_BOLD : A_NORMAL;
  const TerminalColour foreground = foregroundFor(pc.foreground, colours_);
  const int found = alloc_pair(foreground.colour, backgroundFor(pc.background, colours_));
  // When no pair can be allocated, pair stays 0 and the cell is drawn in the terminal's default
  // colours.
  if (found > 0) pair = static_cast<short>(found);
  return foreground.bold ? A_BOLD : A_NORMAL;
}

void CursesPainter::paintGrid(const Screen& screen, const GridLayout& layout) {
  std::vector<cchar_t> line(neededColumns);
  // Cleared first, so a grid that shows nothing reports -1 instead of a row from an earlier paint.
  lastUsedRow_ = -1;
  for (int row = 1; row <= layout.rows; ++row) {
    for (int column = 1; column <= screen.width; ++column) {
      const Cell& cell = screen.at(row, column);
      short pair = 0;
      const int attributes = attributesFor(screen, cell, pair);
      // setcchar takes a wide string ended by a null, hence two elements for one glyph.
      const wchar_t glyph[2] = {
          unicode_ ? static_cast<wchar_t>(unicodeOf(cell.byte))
                   : static_cast<wchar_t>(asciiLookAlikeOf(cell.byte)),
          L'\0'};
      const wchar_t blank[2] = {L' ', L'\0'};
      const int at = (column - 1) * layout.cellWidth;
      setcchar(&line[at], glyph, attributes, pair, nullptr);
      // The rest of a wide cell gets blanks in the same pair, so its background has no gaps. With
      // cells two wide, column 3 fills entries 4 and 5.
      for (int extra = 1; extra < layout.cellWidth; ++extra)
        setcchar(&line[at + extra], blank, attributes, pair, nullptr);
    }
    mvwadd_wchnstr(stdscr, layout.top + row - 1, layout.left, line.data(), neededColumns);
    if (rowShowsSomething(screen, row)) lastUsedRow_ = layout.top + row - 1;
  }
}

void CursesPainter::paintNotice() {
  const std::vector<std::string> lines = sizeNotice(LINES, COLS);
  // Centres the notice, but starts at row 0 when it has more lines than the terminal.
  const int top = std::max(0, (LINES - static_cast<int>(lines.size())) / 2);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int width = static_cast<int>(lines[i].size());
    // addnstr never wraps past the line, and the bottom-right cell is never
    // written, so nothing scrolls and nothing lands outside the terminal.
    const bool bottomRow = top + static_cast<int>(i) == LINES - 1;
    const int room = bottomRow ? COLS - 1 : COLS;
    mvwaddnstr(stdscr, top + static_cast<int>(i), std::max(0, (COLS - width) / 2), lines[i].c_str(),
               std::min(width, room));
  }
  lastUsedRow_ = top + static_cast<int>(lines.size()) - 1;
  curs_set(0);
}

void CursesPainter::placeCursor(const Screen& screen, const GridLayout& layout) {
  // A layout may hold fewer rows than the screen; a cursor below them is hidden.
  const bool shown = screen.cursorVisible && screen.cursorRow <= layout.rows;
  if (!shown) {
    curs_set(0);
    return;
  }
  // A cursor past the edge stands on the last column, as the PC's did.
  const int column = std::clamp(screen.cursorColumn, 1, screen.width);
  // With cells two wide on a 40-column screen, a cursor at column 41 lands 78 places right of the
  // grid's left edge.
  wmove(stdscr, layout.top + screen.cursorRow - 1, layout.left + (column - 1) * layout.cellWidth);
  curs_set(1);
}
