#pragma once
// Draws the PC screen into curses' virtual screen (stdscr): each cell's byte
// as its code page 437 glyph, in the PC colours mapped onto the terminal's,
// laid out by grid_layout, or the size notice when the terminal is too small.
// Only draws: the caller decides when curses sends it to the terminal.
//
// It remembers what it last drew, so a show rewrites only the rows that
// changed; when the text window has scrolled since, it scrolls that region of
// stdscr first, so that the rows that merely moved are not drawn again.

#include <curses.h>

#include <array>
#include <optional>

#include "console/screen.h"
#include "hosts/terminal/colour_mapping.h"
#include "hosts/terminal/grid_layout.h"
#include "state/numbered_array.h"

class CursesPainter {
 public:
  // `unicode`: the locale can show the glyphs; otherwise ASCII look-alikes.
  explicit CursesPainter(bool unicode);

  void paint(const Screen& screen);

  // stdscr no longer holds the last paint (a resize, or the terminal was
  // written over): the next paint draws everything.
  void forgetPainted() { painted_.reset(); }

  // The last terminal row (0-based) that shows anything, or -1: the shell's
  // prompt goes below it when the game leaves or stops.
  int lastUsedRow() const { return lastUsedRow_; }

 private:
  struct Painted {
    Screen screen;
    GridLayout layout;
  };
  struct Look {
    bool known = false;
    attr_t attributes = A_NORMAL;
    short pair = 0;
  };
  using RowFlags = NumberedArray<bool, Screen::rows + 1>;  // indexed by grid row, 1..25

  bool canPaintOnTop(const Screen& screen, const GridLayout& layout) const;
  void followScroll(const Screen& screen, const GridLayout& layout, RowFlags& stale);
  void paintGrid(const Screen& screen, const GridLayout& layout, const RowFlags& stale);
  void paintRow(const Screen& screen, const GridLayout& layout, int row);
  void paintNotice();
  void placeCursor(const Screen& screen, const GridLayout& layout);
  const Look& lookOf(const PcColours& colours);

  bool unicode_;
  int colours_;  // the terminal's colours: 0 (none), 8, 16 or more
  int lastUsedRow_ = -1;
  std::optional<Painted> painted_;     // what stdscr holds, when it holds a grid
  std::array<Look, 16 * 16> looks_{};  // by PC foreground and background
};
