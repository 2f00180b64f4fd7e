#pragma once
// From the first title line to the arrival at the house.

#include <string_view>

#include "console/console.h"

// Returns only when the job has been taken; a refusal ends the program.
void runOpening(Console& console);

void scrollTitleLine(Console& console, std::string_view text, std::string_view eraser, int firstRow,
                     int lastRow);

// The typewriter's sound: each character the advert types knocks low and
// then ticks high, back to back, so a character takes 1.5 ticks.
struct TypewriterTone {
  int hertz;
  double ticks;
};
inline constexpr TypewriterTone typewriterKnock{100, 0.5};  // 100 Hz for half a tick
inline constexpr TypewriterTone typewriterTick{12000, 1};   // 12 kHz for one tick

// Prints `text` a character at a time, each with its knock and tick.
void typewriterPrint(Console& console, std::string_view text);
