#include "hosts/windows/console_colours.h"

namespace winconsole {

namespace {

constexpr std::uint16_t white = 15;

std::uint16_t onBackground(std::uint16_t foreground, std::uint16_t background) {
  return static_cast<std::uint16_t>((foreground & 15) | (background & 15) << 4);
}

}  // namespace

std::uint16_t attributeOf(const Screen& screen, const Cell& cell) {
  switch (screen.mode) {
    case DisplayMode::fourColour: return onBackground(white, screen.background);
    case DisplayMode::twoColour: return onBackground(white, 0);
    case DisplayMode::text: break;
  }
  return onBackground(cell.colour, 0);
}

std::uint16_t marginAttributeOf(const Screen& screen) {
  return screen.mode == DisplayMode::fourColour ? onBackground(0, screen.background) : 0;
}

}  // namespace winconsole
