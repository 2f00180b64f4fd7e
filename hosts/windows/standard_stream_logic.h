#pragma once
// What the plain stream of lines needs to know of standard input and output
// on Windows, kept free of <windows.h>: how much of a UTF-8 text can go to a
// console at once, and whether a pipe is the terminal of Cygwin or MSYS2
// (mintty, Git Bash), which hand a program pipes with telling names in place
// of a console.

#include <cstddef>
#include <string_view>

namespace windows {

// The length of the longest start of `utf8` that ends on a whole character:
// a character cut at the end of a write waits for the rest of its bytes.
std::size_t wholeCharactersLength(std::string_view utf8);

// Whether a pipe named `name` (as GetFileInformationByHandleEx gives it,
// e.g. \msys-1888ae32e00d56aa-pty0-from-master) is such a terminal's input
// (`input`) or output end. Such a terminal echoes the lines typed into it.
bool isPtyPipeName(std::u16string_view name, bool input);

}  // namespace windows
