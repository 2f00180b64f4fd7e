#pragma once
// The PC's sixteen colours in a console screen buffer's own palette, for a
// console that takes no escape sequences (and so no exact colours): the
// buffer's sixteen entries are the PC's, as console_colours.h numbers them.
// Only the game's own buffer gets them; the player's keeps its palette.

#include <array>
#include <cstdint>

namespace winconsole {

// The PC's colours as the console's COLORREF values (0x00BBGGRR).
std::array<std::uint32_t, 16> pcColourTable();

}  // namespace winconsole

#ifdef _WIN32
#include <windows.h>

namespace winconsole {

// Gives `buffer` the PC's palette, keeping its size and its window's.
// Returns whether the console took it.
bool givePcPalette(HANDLE buffer);

}  // namespace winconsole
#endif
