#pragma once
// Draws the PC screen into curses' virtual screen (stdscr): each cell's byte
// as its code page 437 glyph, in the PC colours mapped onto the terminal's,
// laid out by grid_layout, or the size notice when the terminal is too small.
// Only draws: the caller decides when curses sends it to the terminal.

#include "console/screen.h"
#include "console/terminal/grid_layout.h"

class CursesPainter {
 public:
  // `unicode`: the locale can show the glyphs; otherwise ASCII look-alikes.
  explicit CursesPainter(bool unicode);

  void paint(const Screen& screen);

  // The last terminal row (0-based) that shows anything, or -1: the shell's
  // prompt goes below it when the game leaves or stops.
  int lastUsedRow() const { return lastUsedRow_; }

 private:
  void paintGrid(const Screen& screen, const GridLayout& layout);
  void paintNotice();
  void placeCursor(const Screen& screen, const GridLayout& layout);
  int attributesFor(const Screen& screen, const Cell& cell, short& pair) const;

  bool unicode_;
  int colours_;  // the terminal's colours: 0 (none), 8, 16 or more
  int lastUsedRow_ = -1;
};
