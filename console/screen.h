#pragma once
// The PC screen as data: 25 rows of 40 or 80 cells, each a code page 437 byte
// and a colour, and the cursor. The Console keeps it by the PC's rules; a host
// only shows it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "console/pc_colour.h"

enum class DisplayMode : std::uint8_t {
  text = 0,        // 80 x 25 characters, 16 colours
  fourColour = 1,  // 40 x 25 cells, one background colour for the whole screen
  twoColour = 2,   // 80 x 25 cells, white on black
};

struct Cell {
  std::uint8_t byte = ' ';
  std::uint8_t colour = PcColour::lightGrey;  // PC colour number 0..15 of the character's strokes
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct Screen {
  static constexpr int rows = 25;
  static constexpr int maxColumns = 80;

  DisplayMode mode = DisplayMode::text;
  int width = 80;  // 40 in fourColour, else 80
  static constexpr std::size_t cellCount = rows * maxColumns;
  std::array<Cell, cellCount> cells{};
  int cursorRow = 1;            // 1..25
  int cursorColumn = 1;         // 1..width+1 (width+1: past the edge)
  bool cursorVisible = false;   // shown while a line is being typed
  bool insertState = false;     // the line editor is in its insert state
  std::uint8_t background = 0;  // the whole screen's background (fourColour); black otherwise

  // Counters that let a host follow text as it moves: rows scrolled off the
  // top of the text window, and display-mode switches (each clears the screen).
  std::uint64_t scrolls = 0;
  std::uint64_t clears = 0;

  // Row 1..25, column 1..maxColumns. A cell outside the grid throws
  // std::out_of_range rather than reach another row's cell or memory beyond.
  Cell& at(int row, int column) { return cells.at(cellIndex(row, column)); }
  const Cell& at(int row, int column) const { return cells.at(cellIndex(row, column)); }

  static std::size_t cellIndex(int row, int column) {
    if (row < 1 || row > rows || column < 1 || column > maxColumns) return cellCount;  // refused by at()
    return static_cast<std::size_t>((row - 1) * maxColumns + (column - 1));
  }

  // The row's bytes, `width` of them.
  std::string rowText(int row) const {
    std::string text;
    for (int column = 1; column <= width; ++column) text += static_cast<char>(at(row, column).byte);
    return text;
  }
};
