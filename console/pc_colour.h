#pragma once
// The PC's sixteen colours by their numbers. The game draws its opening's
// title lines on magenta, tells its story in light grey and takes commands in
// light green. Written PcColour::name; the values are plain colour numbers.

#include <array>
#include <cstdint>

enum PcColour : std::uint8_t {
  black = 0,
  blue = 1,
  green = 2,
  cyan = 3,
  red = 4,
  magenta = 5,
  brown = 6,
  lightGrey = 7,
  darkGrey = 8,
  lightBlue = 9,
  lightGreen = 10,
  lightCyan = 11,
  lightRed = 12,
  lightMagenta = 13,
  yellow = 14,
  white = 15,
};

inline constexpr int pcColourCount = 16;

// Red, green and blue of each colour as the colour adapter drew them. Colour
// 6 is brown (#AA5500), not the dark yellow that the plain rule would give.
struct PcRgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend constexpr bool operator==(const PcRgb&, const PcRgb&) = default;
};

inline constexpr std::array<PcRgb, pcColourCount> pcPalette{{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// Colour 0..15; other numbers take their low four bits.
constexpr PcRgb pcRgbOf(int pcColour) { return pcPalette[static_cast<std::size_t>(pcColour & 15)]; }
