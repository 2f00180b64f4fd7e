#pragma once
// Turns the PC screen into the bytes that bring a terminal up to date with
// it: pure, with no terminal of its own, so that tests can read every byte.
//
// It keeps what it has sent (every terminal cell, the colours set, the
// cursor) and sends only the difference: the text window's scroll as the
// terminal's own (csr, then ind or indn), then the cells that differ, moving
// by the shortest of CR, LF, the relative motions and cup, setting colours
// only where they change and never resetting them between updates. A cell
// whose look it cannot know (an entry without bce erases to the terminal's
// own background) is written out. The colours, the border's colour around a
// centred grid and the cursor's cell are console/pc_display.h's.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/screen.h"
#include "hosts/shared/grid_layout/grid_layout.h"
#include "hosts/terminal/cursor_moves.h"
#include "hosts/terminal/terminal_capabilities.h"

struct TerminalSize {
  int rows = 25;
  int columns = 80;
  friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

class ScreenWriter {
 public:
  // `unicode`: the terminal shows the glyphs; otherwise ASCII look-alikes.
  ScreenWriter(TerminalCapabilities capabilities, bool unicode);

  // The bytes that put the terminal into the game's ways (keypad keys,
  // cursor colour), and those that give it back its own; `leave` also
  // resets the scroll region and colours, shows the cursor and puts it on
  // the line below the last one used, for the shell's prompt. After it, the
  // next update draws everything.
  std::string enter() const;
  std::string leave();

  // The bytes that bring the terminal from what was sent last to `screen`.
  std::string update(const Screen& screen, TerminalSize size);

  // The terminal no longer shows what was sent (it was resized, or written
  // over while the game was stopped): the next update draws everything.
  void forget();

 private:
  struct Look {
    char32_t glyph = ' ';                         // unknownGlyph: the terminal's cell is not known
    std::uint8_t foreground = 0, background = 0;  // PC colours; a blank's foreground is 0
    friend bool operator==(const Look&, const Look&) = default;
  };
  struct Frame {
    TerminalSize size;
    GridLayout layout;
    bool notice = false;
    DisplayMode mode = DisplayMode::text;
    std::uint8_t border = 0;
    std::uint64_t clears = 0, scrolls = 0;
    std::vector<std::string> noticeLines;
    int noticeTop = 0;
    std::vector<Look> cells;  // rows x columns, in the frame sent
    Look& at(int row, int column) { return cells[static_cast<std::size_t>(row * size.columns + column)]; }
    const Look& at(int row, int column) const {
      return cells[static_cast<std::size_t>(row * size.columns + column)];
    }
  };
  struct Pen {
    bool known = false;
    int foreground = 0, background = 0;  // the terminal's colour numbers, -1 its own
    bool bold = false;
  };

  Frame shapeOf(const Screen& screen, TerminalSize size) const;
  void wantedRow(const Screen& screen, const Frame& frame, int row, std::vector<Look>& cells) const;
  void redrawAll(const Frame& target, std::string& out);
  void scrollTextWindow(int count, std::string& out);
  void writeDifferences(const Screen& screen, const Frame& target, std::string& out);
  bool writeRow(int row, std::string& out);
  void writeCell(int row, int column, const Look& look, std::string& out);
  // Most cells follow the one just written: the cursor is there already.
  void moveTo(int row, int column, std::string& out) {
    if (cursorRow_ != row || cursorColumn_ != column) moveCursor(row, column, out);
  }
  void moveCursor(int row, int column, std::string& out);
  void usePen(const Look& look, std::string& out) {
    out += penChange(look, pen_);
    penLook_ = look;
  }
  std::string penChange(const Look& look, Pen& pen) const;
  bool penFits(const Look& look) const;
  void placeCursor(const Screen& screen, const Frame& target, std::string& out);
  std::string glyphBytes(char32_t glyph) const;

  TerminalCapabilities caps_;
  CursorMoves moves_;
  ExpandedCapability cursorAddress_, scrollBy_, foreground_, background_;
  bool unicode_;
  std::optional<Frame> sent_;
  Screen lastScreen_;           // the Screen sent, moved as the terminal scrolled since
  std::vector<bool> rowClean_;  // by terminal row: every cell known to be as wanted
  std::vector<Look> rowCells_;  // the row being written
  Pen pen_;
  Look penLook_;                            // the look the pen was last set for
  int cursorRow_ = -1, cursorColumn_ = -1;  // -1: not known
  int cursorShown_ = -1;                    // -1: not known
  int regionTop_ = -1, regionBottom_ = -1;  // the scroll region set, -1 for none
  int lastUsedRow_ = -1;
};
