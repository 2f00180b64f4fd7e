#pragma once
// The PC's sixteen colours by their numbers. The game draws its opening's
// title lines on magenta, tells its story in light grey and takes commands in
// light green. Written PcColour::name; the values are plain colour numbers.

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
