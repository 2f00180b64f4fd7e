#include "hosts/terminal/curses_painter.h"

#include <curses.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/text_screen.h"
#include "hosts/cp437/cp437.h"

namespace {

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

bool sameRow(const Screen& one, const Screen& other, int row) {
  const auto first = one.cells.begin() + (row - 1) * Screen::maxColumns;
  return std::equal(first, first + one.width, other.cells.begin() + (row - 1) * Screen::maxColumns);
}

// Moves rows of the text window up by `count`, as the terminal's scroll does.
void scrollCells(Screen& screen, int count) {
  for (int row = 1; row <= textWindowBottom; ++row)
    for (int column = 1; column <= Screen::maxColumns; ++column)
      screen.at(row, column) = row + count <= textWindowBottom ? screen.at(row + count, column) : Cell{};
}

}  // namespace

CursesPainter::CursesPainter(bool unicode) : unicode_(unicode), colours_(terminalColours()) {}

void CursesPainter::paint(const Screen& screen) {
  const GridLayout layout = layOut(LINES, COLS, screen.width);
  if (!layout.fits) {
    werase(stdscr);
    painted_.reset();
    paintNotice();
    return;
  }
  RowFlags stale{};
  if (canPaintOnTop(screen, layout)) {
    followScroll(screen, layout, stale);
  } else {
    werase(stdscr);
    painted_ = Painted{screen, layout};
    stale.fill(true);
  }
  paintGrid(screen, layout, stale);
  painted_->screen = screen;
  placeCursor(screen, layout);
}

// What stdscr holds can be brought up to date row by row only while the
// cells mean the same colours in the same places.
bool CursesPainter::canPaintOnTop(const Screen& screen, const GridLayout& layout) const {
  if (!painted_) return false;
  const Screen& last = painted_->screen;
  return painted_->layout == layout && last.clears == screen.clears && last.mode == screen.mode &&
         last.width == screen.width && last.background == screen.background;
}

// Scrolls the text window's region of stdscr as the Screen scrolled since the
// last paint, so that the rows that moved need no drawing; the rows that come
// in at the bottom are drawn afresh. How the terminal is scrolled is curses'
// choice at its update, made from the rows' contents.
void CursesPainter::followScroll(const Screen& screen, const GridLayout& layout, RowFlags& stale) {
  const std::uint64_t scrolled = screen.scrolls - painted_->screen.scrolls;
  if (scrolled == 0) return;
  if (scrolled >= textWindowBottom) {
    for (int row = 1; row <= textWindowBottom; ++row) stale[row] = true;
    return;
  }
  const int count = static_cast<int>(scrolled);
  wsetscrreg(stdscr, layout.top, layout.top + textWindowBottom - 1);
  scrollok(stdscr, TRUE);
  wscrl(stdscr, count);
  scrollok(stdscr, FALSE);
  wsetscrreg(stdscr, 0, LINES - 1);
  scrollCells(painted_->screen, count);
  for (int row = textWindowBottom - count + 1; row <= textWindowBottom; ++row) stale[row] = true;
}

void CursesPainter::paintGrid(const Screen& screen, const GridLayout& layout, const RowFlags& stale) {
  lastUsedRow_ = -1;
  for (int row = 1; row <= layout.rows; ++row) {
    if (stale[row] || !sameRow(screen, painted_->screen, row)) paintRow(screen, layout, row);
    if (rowShowsSomething(screen, row)) lastUsedRow_ = layout.top + row - 1;
  }
}

void CursesPainter::paintRow(const Screen& screen, const GridLayout& layout, int row) {
  NumberedArray<cchar_t, neededColumns> line{};
  const wchar_t blank[2] = {L' ', L'\0'};
  for (int column = 1; column <= screen.width; ++column) {
    const Cell& cell = screen.at(row, column);
    const Look& look = lookOf(pcColoursOf(screen, cell));
    const wchar_t glyph[2] = {unicode_ ? static_cast<wchar_t>(unicodeOf(cell.byte))
                                       : static_cast<wchar_t>(asciiLookAlikeOf(cell.byte)),
                              L'\0'};
    const int at = (column - 1) * layout.cellWidth;
    setcchar(&line[at], glyph, look.attributes, look.pair, nullptr);
    for (int extra = 1; extra < layout.cellWidth; ++extra)
      setcchar(&line[at + extra], blank, look.attributes, look.pair, nullptr);
  }
  mvwadd_wchnstr(stdscr, layout.top + row - 1, layout.left, line.data(), neededColumns);
}

// alloc_pair searches curses' pair table; a screen uses a handful of pairs,
// so each is asked for once.
const CursesPainter::Look& CursesPainter::lookOf(const PcColours& colours) {
  Look& look = looks_[(colours.foreground & 15u) * 16u + (colours.background & 15u)];
  if (look.known) return look;
  look.known = true;
  if (colours_ == 0) {
    look.attributes = (colours.foreground & 8) != 0 ? A_BOLD : A_NORMAL;
    return look;
  }
  const TerminalColour foreground = foregroundFor(colours.foreground, colours_);
  const int found = alloc_pair(foreground.colour, backgroundFor(colours.background, colours_));
  if (found > 0) look.pair = static_cast<short>(found);
  look.attributes = foreground.bold ? A_BOLD : A_NORMAL;
  return look;
}

void CursesPainter::paintNotice() {
  const std::vector<std::string> lines = sizeNotice(LINES, COLS);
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
  const bool shown = screen.cursorVisible && screen.cursorRow <= layout.rows;
  if (!shown) {
    curs_set(0);
    return;
  }
  // A cursor past the edge stands on the last column, as the PC's did.
  const int column = std::clamp(screen.cursorColumn, 1, screen.width);
  wmove(stdscr, layout.top + screen.cursorRow - 1, layout.left + (column - 1) * layout.cellWidth);
  curs_set(1);
}
