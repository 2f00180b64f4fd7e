/*
 * Works out what a host draws from the Screen as it stands, changing nothing and keeping no state
 * between calls.
 */
#include "console/pc_display.h"

#include <algorithm>

PcColours pcColoursOf(const Screen& screen, const Cell& cell) {
  return {strokeColour(screen.mode, static_cast<std::uint8_t>(cell.colour & 15)), borderColourOf(screen)};
}

bool showsBlank(const Cell& cell) { return cell.byte == ' ' || cell.byte == 0; }

std::uint8_t borderColourOf(const Screen& screen) {
  return screen.mode == DisplayMode::fourColour ? static_cast<std::uint8_t>(screen.background & 15)
                                                : std::uint8_t{PcColour::black};
}

bool rowShowsSomething(const Screen& screen, int row) {
  for (int column = 1; column <= screen.width; ++column) {
    if (!showsBlank(screen.at(row, column))) return true;
  }
  return screen.mode == DisplayMode::fourColour && screen.background != 0;
}

std::optional<CellPlace> shownCursorOf(const Screen& screen) {
  if (!screen.cursorVisible) return std::nullopt;
  // A character written in column 80 leaves the cursor at 81, shown here on 80; the stored column
  // stays 81, so the next character still wraps.
  return CellPlace{screen.cursorRow, std::clamp(screen.cursorColumn, 1, screen.width)};
}
