#pragma once
// The rows a Screen holds, as the player reads them.

#include <string>
#include <vector>

#include "console/screen.h"
#include "tests/support/text_rows.h"

// The text row `row` holds, trailing blanks trimmed.
inline std::string rowOf(const Screen& screen, int row) { return trimmed(screen.rowText(row)); }

// Every row so: rows[r] is row r; rows[0] is unused.
inline Lines rowsOf(const Screen& screen) {
  Lines rows(Screen::rows + 1);
  for (int row = 1; row <= Screen::rows; ++row) rows[static_cast<std::size_t>(row)] = rowOf(screen, row);
  return rows;
}
