#pragma once
// The terminfo database and the terminal's output, outside the pure parts.

#include <string_view>

// Loads the terminfo entry of `term` for the terminal on standard output;
// false where the database has none.
bool loadTerminfo(const char* term);

// Writes straight to standard output; a terminal that has gone away takes
// nothing, and that is no error here.
void writeToTerminal(std::string_view bytes);
