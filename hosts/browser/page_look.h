#pragma once
// What the page shows around the rows: how many columns the grid has, the
// colour behind the grid and in the margin around it (the PC's border
// colour, console/pc_display.h), and the cursor where the PC showed it.
// Colours are the PC's numbers (0..15), which the page shows by class.

#include "console/screen.h"

struct PageLook {
  int columns = 80;
  int background = 0;        // behind the grid and in the margin around it
  bool cursorShown = false;  // while hidden, place and colour keep these values: its moves change nothing
  int cursorColour = 7;      // the colour the cell it stands on is drawn in, as on the PC
  int cursorRow = 1;
  int cursorColumn = 1;  // 1..columns
  bool insert = false;   // the insert state's taller cursor
  friend constexpr bool operator==(const PageLook&, const PageLook&) = default;
};

PageLook pageLookOf(const Screen& screen);
