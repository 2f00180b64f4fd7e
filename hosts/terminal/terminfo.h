#pragma once
// The few terminfo look-ups the hosts make outside curses' drawing. Kept
// apart because <term.h> defines a macro for every capability name (bell,
// lines, ...), which would clash with ordinary names elsewhere.

#include <string>
#include <string_view>

// terminfo has an entry for `term`.
bool terminfoKnows(const char* term);

// The current terminal's string capability `name` (a terminfo or extended
// name), or nullptr where it has none. The text belongs to curses' copy of
// the entry and is the one curses itself sends.
char* terminfoString(const char* name);

// The bytes that send `capability` (padding done) and that move the cursor.
std::string capabilityBytes(const char* capability);
std::string cursorAddressBytes(int row, int column);

// Writes straight to standard output, past curses; a terminal that has gone
// away takes nothing, and that is no error here.
void writeToTerminal(std::string_view bytes);
