#pragma once
// The game's one rule for upper-casing a typed line: the command line and the
// answer to the job question both go through it.

#include <string>
#include <string_view>

// a-z and the small letters of code page 437 that have capitals in code page
// 850 become those capitals; ÿ, ª and º become Y, A and O. Same length.
std::string upperCase(std::string_view text);
