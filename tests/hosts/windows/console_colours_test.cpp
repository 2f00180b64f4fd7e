#include "hosts/windows/console_colours.h"

#include <gtest/gtest.h>

using namespace winconsole;

namespace {

Screen screenIn(DisplayMode mode, std::uint8_t background = 0) {
  Screen screen;
  screen.mode = mode;
  screen.width = mode == DisplayMode::fourColour ? 40 : 80;
  screen.background = background;
  return screen;
}

TEST(ConsoleColours, EachPcColourIsTheConsoleColourOfTheSameNumber) {
  // The console's attribute bits, as the Windows headers define them, for
  // the PC's colours by name.
  struct Case {
    std::uint8_t pc;
    std::uint16_t attribute;
  };
  const Case cases[] = {
      {0, 0},
      {1, foregroundBlue},
      {2, foregroundGreen},
      {3, foregroundGreen | foregroundBlue},  // cyan
      {4, foregroundRed},
      {5, foregroundRed | foregroundBlue},   // magenta
      {6, foregroundRed | foregroundGreen},  // brown
      {7, foregroundRed | foregroundGreen | foregroundBlue},
      {8, foregroundIntensity},  // dark grey
      {9, foregroundIntensity | foregroundBlue},
      {12, foregroundIntensity | foregroundRed},
      {14, foregroundIntensity | foregroundRed | foregroundGreen},  // yellow
      {15, 0x000F},
  };
  const Screen text = screenIn(DisplayMode::text);
  for (const Case& c : cases)
    EXPECT_EQ(attributeOf(text, Cell{'A', c.pc}), c.attribute) << "PC colour " << int(c.pc);
}

TEST(ConsoleColours, GraphicsModesDrawWhiteStrokes) {
  EXPECT_EQ(attributeOf(screenIn(DisplayMode::twoColour), Cell{'A', 4}), 0x000F);
  EXPECT_EQ(attributeOf(screenIn(DisplayMode::fourColour, 5), Cell{'A', 2}),
            0x000F | backgroundRed | backgroundBlue);
  EXPECT_EQ(attributeOf(screenIn(DisplayMode::fourColour, 9), Cell{'A', 0}),
            0x000F | backgroundIntensity | backgroundBlue);
}

TEST(ConsoleColours, TheMarginTakesTheFourColourBackgroundOnly) {
  EXPECT_EQ(marginAttributeOf(screenIn(DisplayMode::fourColour, 5)), backgroundRed | backgroundBlue);
  EXPECT_EQ(marginAttributeOf(screenIn(DisplayMode::fourColour, 0)), 0);
  EXPECT_EQ(marginAttributeOf(screenIn(DisplayMode::text)), 0);
  Screen twoColour = screenIn(DisplayMode::twoColour);
  twoColour.background = 5;  // a leftover value means nothing outside the four-colour mode
  EXPECT_EQ(marginAttributeOf(twoColour), 0);
}

}  // namespace
