#pragma once
// What the page shows around the rows: how many columns the grid has, the
// colour behind the grid and in the margin around it (the PC's border
// colour, console/pc_display.h), and the cursor where the PC showed it.

#include <string_view>

#include "console/screen.h"

struct PageLook {
  int columns = 80;
  std::string_view background = "#000000";  // behind the grid and in the margin around it
  bool cursorShown = false;  // while hidden, place and colour keep these values: its moves change nothing
  std::string_view cursorColour = "#AAAAAA";  // the colour of the cell it stands on, as on the PC
  int cursorRow = 1;
  int cursorColumn = 1;  // 1..columns
  bool insert = false;   // the insert state's taller cursor
  friend constexpr bool operator==(const PageLook&, const PageLook&) = default;
};

PageLook pageLookOf(const Screen& screen);
