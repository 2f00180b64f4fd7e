#pragma once
// What the page shows around the rows: how many columns the grid has, the
// colour behind it, and the cursor. Colours are the PC's numbers (0..15),
// which the page shows by class. In the 40-column mode the mode's
// background fills the whole screen and, as on the PC, its border too, so the
// page's margin takes that colour while the mode is shown; black otherwise.

#include "console/screen.h"

struct PageLook {
  int columns = 80;
  int background = 0;  // behind the grid and in the margin around it
  bool cursorShown = false;
  int cursorColour = 7;  // the colour of the cell it stands on, as on the PC
  int cursorRow = 1;
  int cursorColumn = 1;  // 1..columns: a cursor past the edge stands on the last column
  bool insert = false;   // the insert state's taller cursor
  friend constexpr bool operator==(const PageLook&, const PageLook&) = default;
};

PageLook pageLookOf(const Screen& screen);
