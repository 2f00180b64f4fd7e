#pragma once
// The console window's title: "Moonrattle" while the game runs, and the one
// it had given back at the end. GetConsoleTitleW stores only what fits in the
// buffer it is handed and tells the title's whole length, so the title is
// read again into a larger buffer until all of it fits.

#include <cstddef>
#include <functional>
#include <string>

namespace windows {

inline constexpr char16_t titleWhilePlaying[] = u"Moonrattle";

// `read(buffer, size)` stores at most size - 1 characters and a terminating
// zero and returns the title's length (0 for none, or on failure).
using TitleReader = std::function<std::size_t(char16_t* buffer, std::size_t size)>;

std::u16string wholeTitle(const TitleReader& read);

}  // namespace windows
