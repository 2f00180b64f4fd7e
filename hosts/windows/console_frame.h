#pragma once
// The console window's whole content for one PC screen, cell by cell, as
// WriteConsoleOutputW takes it: the grid where layOut places it, or the
// notice of the size needed in a window too small for it.

#include <cstdint>
#include <optional>
#include <vector>

#include "console/screen.h"

namespace windows {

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

}  // namespace windows
