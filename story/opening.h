#pragma once
// From the first title line to the arrival at the house.

#include <string_view>

#include "console/console.h"

// Returns only when the job has been taken; a refusal ends the program.
void runOpening(Console& console);

void scrollTitleLine(Console& console, std::string_view text, std::string_view eraser, int firstRow,
                     int lastRow);

// Prints `text` a character at a time, each with the typewriter's knock and
// tick.
void typewriterPrint(Console& console, std::string_view text);
