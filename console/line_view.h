#pragma once
// The line being typed, as it stands on the screen. It is drawn from where the
// cursor stood when the input began and wraps like printed text; each redraw
// puts the characters back in the cells they were first given (so a redraw
// never wraps or scrolls twice) and blanks the cells a shorter line leaves.
// The cursor at the line's end stands right after its last character, past
// the edge when that one fills its row, never on a cell a longer line had.
// Cells are followed up the screen when the line's own wrapping scrolls the
// text window.

#include <cstdint>
#include <string_view>
#include <vector>

#include "console/host.h"
#include "console/screen.h"
#include "console/text_screen.h"

class LineView {
 public:
  LineView(const Screen& screen, Host& host);

  // Shows `text` with the screen's cursor on character `cursor`.
  void redraw(Screen& screen, std::string_view text, int cursor, std::uint8_t colour);

  // The cell right after the line's last character (may be past the edge).
  CellPlace end() const;

 private:
  void extendTo(Screen& screen, std::size_t count, std::uint8_t colour);
  void followScrolls(std::uint64_t scrolled);
  CellPlace placeOf(std::size_t index) const;

  Host& host_;
  CellPlace start_;                // where the line began (may be past the edge)
  std::vector<CellPlace> places_;  // the cell of each character drawn so far
  std::size_t shown_ = 0;          // characters the last redraw showed
};
