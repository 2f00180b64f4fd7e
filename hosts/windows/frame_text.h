#pragma once
// The window's cells written as text with virtual terminal sequences, which
// the Windows console takes (ENABLE_VIRTUAL_TERMINAL_PROCESSING) and passes
// on to a terminal such as Windows Terminal: the cursor placed with CUP, each
// cell's colours given outright in red, green and blue (SGR 38;2 and 48;2),
// so that they are the PC's whatever the console's or the terminal's colour
// scheme. A frame's changed rows go out as one text, so that one write shows
// them all at once.

#include <string>
#include <vector>

#include "hosts/windows/console_frame.h"

namespace windows {

// `rows` of `frame` (0-based, ascending), each from its first column, then
// the cursor moved to its cell when it is shown. The cursor positions are the
// window's (the game's screen buffer is the window's size).
std::u16string frameText(const ConsoleFrame& frame, const std::vector<int>& rows);

// One row's cells from wherever the cursor stands, then the colours reset:
// the last screen copied into the console's own buffer as the game ends.
std::u16string rowText(const ConsoleFrame& frame, int row);

}  // namespace windows
