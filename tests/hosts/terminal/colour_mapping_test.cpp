#include "hosts/terminal/colour_mapping.h"

#include <gtest/gtest.h>

#include "console/pc_colour.h"
#include "state/numbered_array.h"

namespace {

// The PC's colours in its own order, as a sixteen-colour terminal numbers
// them: blue and red, cyan and brown (yellow) swap places.
constexpr NumberedArray<short, pcColourCount> ansiOrder{
    {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15}};

TEST(ColourMapping, SixteenColoursMapOneToOne) {
  for (int pc = 0; pc < 16; ++pc) {
    EXPECT_EQ(foregroundFor(pc, 16), (TerminalColour{ansiOrder[pc], false})) << pc;
    EXPECT_EQ(backgroundFor(pc, 16), ansiOrder[pc]) << pc;
    EXPECT_EQ(foregroundFor(pc, 256), (TerminalColour{ansiOrder[pc], false})) << pc;
  }
}

TEST(ColourMapping, EightColoursDrawTheBrightHalfBold) {
  for (int pc = 0; pc < 16; ++pc) {
    const short base = ansiOrder[pc & 7];
    EXPECT_EQ(foregroundFor(pc, 8), (TerminalColour{base, pc >= 8})) << pc;
    EXPECT_EQ(backgroundFor(pc, 8), base) << pc;
  }
}

TEST(ColourMapping, TheGamesColours) {
  EXPECT_EQ(foregroundFor(7, 8), (TerminalColour{7, false}));  // light grey
  EXPECT_EQ(foregroundFor(10, 8), (TerminalColour{2, true}));  // light green
  EXPECT_EQ(foregroundFor(10, 16), (TerminalColour{10, false}));
  EXPECT_EQ(backgroundFor(5, 8), 5);  // magenta
}

}  // namespace
