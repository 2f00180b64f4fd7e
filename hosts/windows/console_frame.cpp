/*
 * Turns a PC screen into an array of cells exactly as large as the window, so that two frames can
 * be compared without touching the console. frameOf fills the array with the margin, then draws
 * either the grid or the size notice over it; changedRows then tells which rows a caller has to
 * write again.
 */
#include "hosts/windows/console_frame.h"

#include <algorithm>
#include <string>

#include "console/pc_display.h"
#include "hosts/shared/cp437/cp437.h"
#include "hosts/shared/grid_layout/grid_layout.h"
#include "hosts/windows/console_colours.h"

namespace windows {

namespace {

// The glyph of a byte: code page 437 lies wholly in the first plane, so
// every glyph is one UTF-16 unit.
char16_t glyphOf(std::uint8_t byte) { return static_cast<char16_t>(unicodeOf(byte)); }

void drawGrid(const Screen& screen, const GridLayout& place, ConsoleFrame& frame) {
  for (int row = 1; row <= place.rows; ++row) {
    // Screen rows and columns count from 1, the frame's from 0: with top 2, left 5 and 80 columns,
    // row 1 starts at cell 2 * 80 + 5 = 165.
    ConsoleCell* out = frame.cells.data() + (place.top + row - 1) * frame.columns + place.left;
    for (int column = 1; column <= screen.width; ++column) {
      const Cell& cell = screen.at(row, column);
      const std::uint16_t attribute = attributeOf(pcColoursOf(screen, cell));
      *out++ = {glyphOf(cell.byte), attribute};
      // A wider cell is its glyph followed by blanks in the same attribute, so the background runs
      // on unbroken.
      for (int pad = 1; pad < place.cellWidth; ++pad) *out++ = {u' ', attribute};
    }
    if (rowShowsSomething(screen, row)) frame.lastUsedRow = place.top + row - 1;
  }
  const std::optional<CellPlace> cursor = shownCursorOf(screen);
  // A cursor below the rows drawn is left out. At left 5 and cell width 2, screen column 3 lands
  // on 5 + 2 * 2 = 9.
  if (cursor && cursor->row <= place.rows)
    frame.cursor =
        ConsolePoint{place.left + (cursor->column - 1) * place.cellWidth, place.top + cursor->row - 1};
}

void drawNotice(ConsoleFrame& frame) {
  const std::vector<std::string> lines = sizeNotice(frame.rows, frame.columns, "console window");
  const int top = (frame.rows - static_cast<int>(lines.size())) / 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int width = static_cast<int>(lines[i].size());
    const int row = top + static_cast<int>(i);
    // Centred: 20 characters in 30 columns start at column 5. Nothing is clipped here, so the
    // notice's lines must fit the frame.
    ConsoleCell* out = frame.cells.data() + row * frame.columns + (frame.columns - width) / 2;
    for (char c : lines[i]) *out++ = {static_cast<char16_t>(c), 7};
    frame.lastUsedRow = row;
  }
}

}  // namespace

ConsoleFrame frameOf(const Screen& screen, int columns, int rows) {
  ConsoleFrame frame;
  frame.columns = std::max(0, columns);
  frame.rows = std::max(0, rows);
  const GridLayout place = layOut(frame.rows, frame.columns, screen.width);
  const std::uint16_t margin = place.fits ? attributeOf({PcColour::black, borderColourOf(screen)}) : 0;
  frame.cells.assign(static_cast<std::size_t>(frame.columns) * static_cast<std::size_t>(frame.rows),
                     {u' ', margin});
  if (place.fits)
    drawGrid(screen, place, frame);
  else
    drawNotice(frame);
  return frame;
}

std::vector<int> changedRows(const ConsoleFrame& previous, const ConsoleFrame& next) {
  const bool sameSize = previous.columns == next.columns && previous.rows == next.rows;
  std::vector<int> rows;
  for (int row = 0; row < next.rows; ++row) {
    // The size test comes first, as previous.row(row) may lie outside a smaller frame's cells. A
    // default-constructed previous thus yields every row.
    if (!sameSize || !std::equal(next.row(row), next.row(row) + next.columns, previous.row(row)))
      rows.push_back(row);
  }
  return rows;
}

}  // namespace windows
