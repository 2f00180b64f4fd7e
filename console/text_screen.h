#pragma once
// The PC screen's rules on the Screen grid: what a display-mode switch leaves,
// where a written character lands, how a line end moves the cursor and when
// the text window (rows 1 to 24) scrolls. Row 25 lies outside the window: it
// is reached only by placing the cursor there and it never scrolls.

#include <cstdint>

#include "console/screen.h"

inline constexpr int textWindowBottom = 24;

struct CellPlace {
  int row;
  int column;
  friend bool operator==(const CellPlace&, const CellPlace&) = default;
};

// The colour a character is drawn in: the text colour in the text mode; the
// graphics modes draw every character white, whatever colour it was given.
std::uint8_t strokeColour(DisplayMode mode, std::uint8_t textColour);

// Clears to black, puts the cursor at 1,1 and sets the mode's width.
void switchDisplayMode(Screen& screen, DisplayMode mode);

// Draws one byte at the cursor (making a line end first if the cursor stands
// past the edge) and moves the cursor one column right.
void writeCharacter(Screen& screen, std::uint8_t byte, std::uint8_t colour);

// Column 1 of the next row; on row 24 or 25, the window scrolls instead and
// the cursor ends at the start of row 24.
void makeLineEnd(Screen& screen);

// Whether a line end made now would scroll the text window.
bool lineEndScrolls(const Screen& screen);

// Rows 1 to 24 move up by one; row 24 becomes blank.
void scrollTextWindow(Screen& screen);

// Places the cursor, held inside the grid so that a stray value cannot write
// outside it. Column width + 1 (past the edge) is kept when `column` is it.
void placeCursor(Screen& screen, int row, int column);
inline void placeCursor(Screen& screen, CellPlace place) { placeCursor(screen, place.row, place.column); }
