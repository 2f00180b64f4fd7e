/*
 * Derives colours, used rows and the cursor's cell from the screen without changing it. The
 * four-colour cell background comes from the border's own rule, so the grid and its border cannot
 * differ.
 */
#include "console/pc_display.h"

#include <algorithm>

PcColours pcColoursOf(const Screen& screen, const Cell& cell) {
  switch (screen.mode) {
    case DisplayMode::fourColour: return {PcColour::white, borderColourOf(screen)};
    case DisplayMode::twoColour: return {PcColour::white, PcColour::black};
    case DisplayMode::text: break;
  }
  // Keeps the low four bits, so 18 is drawn as 2.
  return {static_cast<std::uint8_t>(cell.colour & 15), PcColour::black};
}

std::uint8_t borderColourOf(const Screen& screen) {
  return screen.mode == DisplayMode::fourColour ? static_cast<std::uint8_t>(screen.background & 15)
                                                : std::uint8_t{PcColour::black};
}

bool rowShowsSomething(const Screen& screen, int row) {
  for (int column = 1; column <= screen.width; ++column) {
    const std::uint8_t byte = screen.at(row, column).byte;
    if (byte != ' ' && byte != 0) return true;
  }
  return screen.mode == DisplayMode::fourColour && screen.background != 0;
}

std::optional<CellPlace> shownCursorOf(const Screen& screen) {
  if (!screen.cursorVisible) return std::nullopt;
  // In an 80-column mode, column 81 is shown on 80; the stored cursor stays at 81.
  return CellPlace{screen.cursorRow, std::clamp(screen.cursorColumn, 1, screen.width)};
}
