/*
 * Checks attributeOf, which packs a pair of PC colours, foreground first, into one console
 * attribute. A single table of foreground values serves both tests, because a background uses the
 * same four bits moved up by four.
 */
#include "hosts/windows/console_colours.h"

#include <gtest/gtest.h>

using namespace windows;

namespace {

// The console's attribute bits, as the Windows headers define them, for the
// PC's colours by name.
struct Case {
  std::uint8_t pc;
  std::uint16_t foreground;
};
constexpr Case cases[] = {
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

TEST(ConsoleColours, EachPcColourIsTheConsoleColourOfTheSameNumber) {
  // The colour is cast to int for the message, since a std::uint8_t would be printed as a
  // character.
  for (const Case& c : cases)
    EXPECT_EQ(attributeOf({c.pc, PcColour::black}), c.foreground) << "PC colour " << int(c.pc);
}

TEST(ConsoleColours, TheBackgroundIsTheSameColourFourBitsUp) {
  for (const Case& c : cases) {
    EXPECT_EQ(attributeOf({PcColour::black, c.pc}), c.foreground << 4) << "PC colour " << int(c.pc);
    // A white foreground sets all four low bits, so this shows that the halves do not disturb each
    // other: brown, 6, gives 0x60 | 0x0F = 0x6F.
    EXPECT_EQ(attributeOf({PcColour::white, c.pc}), 0x000F | c.foreground << 4) << "PC colour " << int(c.pc);
  }
  EXPECT_EQ(attributeOf({PcColour::white, PcColour::magenta}), 0x000F | backgroundRed | backgroundBlue);
  EXPECT_EQ(attributeOf({PcColour::white, PcColour::lightBlue}),
            0x000F | backgroundIntensity | backgroundBlue);
}

}  // namespace
