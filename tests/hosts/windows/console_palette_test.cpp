/*
 * Compares entries of the palette table with the PC's colours, each looked up by its colour
 * number.
 */
#include "hosts/windows/console_palette.h"

#include <gtest/gtest.h>

namespace {

// The console's COLORREF is 0x00BBGGRR: red in the low byte.
TEST(ConsolePalette, TheTableIsThePcsColoursAsColorrefs) {
  const std::array<std::uint32_t, 16> table = winconsole::pcColourTable();
  struct Case {
    int colour;
    std::uint32_t colorref;
  };
  // Blue, colour 1, has its AA in the high byte; brown, colour 6, is red AA with green 55, so
  // 0x0055AA.
  const Case cases[] = {
      {0, 0x000000}, {1, 0xAA0000}, {2, 0x00AA00}, {4, 0x0000AA},  {5, 0xAA00AA},  {6, 0x0055AA},
      {7, 0xAAAAAA}, {8, 0x555555}, {9, 0xFF5555}, {12, 0x5555FF}, {14, 0x55FFFF}, {15, 0xFFFFFF},
  };
  for (const Case& c : cases) EXPECT_EQ(table[static_cast<std::size_t>(c.colour)], c.colorref) << c.colour;
}

}  // namespace
