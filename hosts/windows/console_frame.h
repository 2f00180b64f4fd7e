#pragma once
// The console window's whole content for one PC screen, cell by cell, as
// WriteConsoleOutputW takes it. Every mode fills 80 console columns (a
// 40-column cell takes two); an 80 x 25 window holds the grid one to one, a
// larger one shows it centred, and a 24-row one shows rows 1 to 24 (this
// game keeps row 25 blank). A smaller window gets a notice of the size
// needed instead of a clipped grid.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/screen.h"

namespace winconsole {

inline constexpr int neededColumns = 80;
inline constexpr int neededRows = 24;

struct ConsoleCell {
  char16_t character = u' ';
  std::uint16_t attribute = 0;
  friend bool operator==(const ConsoleCell&, const ConsoleCell&) = default;
};

struct ConsolePoint {
  int column = 0;  // 0-based, from the window's left edge
  int row = 0;     // 0-based, from the window's top
  friend bool operator==(const ConsolePoint&, const ConsolePoint&) = default;
};

struct GridPlace {
  bool fits = false;
  int top = 0;        // window row of the grid's row 1
  int left = 0;       // window column of the grid's column 1
  int rows = 0;       // grid rows shown: 25, or 24 in a 24-row window
  int cellWidth = 1;  // console columns per cell
  friend bool operator==(const GridPlace&, const GridPlace&) = default;
};

GridPlace placeGrid(int windowColumns, int windowRows, int screenWidth);

struct ConsoleFrame {
  int columns = 0;
  int rows = 0;
  std::vector<ConsoleCell> cells;      // rows x columns, row by row
  std::optional<ConsolePoint> cursor;  // shown only while a line is read
  int lastUsedRow = -1;                // the last row that shows text, or -1
  const ConsoleCell* row(int index) const { return cells.data() + index * columns; }
  friend bool operator==(const ConsoleFrame&, const ConsoleFrame&) = default;
};

// The window of `columns` x `rows` showing `screen`.
ConsoleFrame frameOf(const Screen& screen, int columns, int rows);

// The rows of `next` that differ from `previous`: all of them when the two
// are of different sizes.
std::vector<int> changedRows(const ConsoleFrame& previous, const ConsoleFrame& next);

// The notice shown instead of the grid: words wrapped to the window's
// width, no more lines than it has rows.
std::vector<std::string> sizeNotice(int windowColumns, int windowRows);

}  // namespace winconsole
