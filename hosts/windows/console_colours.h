#pragma once
// The PC's colours as the Windows console's character attributes. The
// console numbers its sixteen colours as the PC did (bit 0 blue, 1 green,
// 2 red, 3 bright; the background the same four bits higher up), so a PC
// colour is its own console colour.

#include <cstdint>

#include "console/pc_display.h"

namespace windows {

inline constexpr std::uint16_t foregroundBlue = 0x0001;
inline constexpr std::uint16_t foregroundGreen = 0x0002;
inline constexpr std::uint16_t foregroundRed = 0x0004;
inline constexpr std::uint16_t foregroundIntensity = 0x0008;
inline constexpr std::uint16_t backgroundBlue = 0x0010;
inline constexpr std::uint16_t backgroundGreen = 0x0020;
inline constexpr std::uint16_t backgroundRed = 0x0040;
inline constexpr std::uint16_t backgroundIntensity = 0x0080;

// The attribute of a cell drawn in `colours` (pcColoursOf's, or black on
// the border's colour for the margin around the grid).
std::uint16_t attributeOf(PcColours colours);

}  // namespace windows
