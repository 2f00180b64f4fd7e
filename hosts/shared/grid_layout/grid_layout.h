#pragma once
// Where the PC's screen sits in a window of character cells of a given size
// (a terminal, a console window). Every mode fills 80 columns (a 40-column
// cell takes two); an 80 x 25 window holds the grid one to one, a larger one
// shows it centred, and a 24-row one shows rows 1 to 24 (this game keeps row
// 25 blank). Anything smaller gets a notice of the size needed instead of a
// clipped grid.

#include <string>
#include <string_view>
#include <vector>

#include "console/screen.h"
#include "console/text_screen.h"

inline constexpr int neededColumns = Screen::maxColumns;
inline constexpr int neededRows = textWindowBottom;

struct GridLayout {
  bool fits = false;
  int top = 0;        // window row of the grid's row 1 (0-based)
  int left = 0;       // window column of the grid's column 1 (0-based)
  int rows = 0;       // grid rows shown: 25, or 24 in a 24-row window
  int cellWidth = 1;  // window columns per cell
  friend bool operator==(const GridLayout&, const GridLayout&) = default;
};

GridLayout layOut(int windowRows, int windowColumns, int screenWidth);

// The notice shown instead of the grid: words wrapped to the window's width,
// no more lines than it has rows. `windowName` says what the player should
// make larger ("terminal", "console window").
std::vector<std::string> sizeNotice(int windowRows, int windowColumns, std::string_view windowName);
