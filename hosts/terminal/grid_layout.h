#pragma once
// Where the PC's screen sits in a terminal of a given size. Every mode fills
// 80 terminal columns (a 40-column cell takes two); an 80 x 25 terminal holds
// the grid one to one, a larger one shows it centred, and a 24-row one shows
// rows 1 to 24 (this game keeps row 25 blank). Anything smaller gets a notice
// of the size needed instead of a clipped grid.

#include <string>
#include <vector>

#include "console/screen.h"
#include "console/text_screen.h"

inline constexpr int neededColumns = Screen::maxColumns;
inline constexpr int neededRows = textWindowBottom;

struct GridLayout {
  bool fits = false;
  int top = 0;        // terminal row of the grid's row 1 (0-based)
  int left = 0;       // terminal column of the grid's column 1 (0-based)
  int rows = 0;       // grid rows shown: 25, or 24 on a 24-row terminal
  int cellWidth = 1;  // terminal columns per cell
  friend bool operator==(const GridLayout&, const GridLayout&) = default;
};

GridLayout layOut(int terminalRows, int terminalColumns, int screenWidth);

// The notice shown instead of the grid: words wrapped to the terminal's
// width, no more lines than it has rows.
std::vector<std::string> sizeNotice(int terminalRows, int terminalColumns);
