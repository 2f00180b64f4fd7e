#pragma once
// The terminfo database and the terminal's output, outside the pure parts:
// the host reads its terminal's entry here and hands the pure parts (the key
// parser, the screen writer) plain data.

#include <string_view>

#include "hosts/terminal/key_parser.h"
#include "hosts/terminal/terminal_capabilities.h"

// Loads the terminfo entry of `term` for the terminal on standard output;
// false where the database has none.
bool loadTerminfo(const char* term);

// The capabilities of the terminal that setupterm last set up, with
// terminfo's tiparm to put their parameters in.
TerminalCapabilities currentTerminalCapabilities();

// The keys' strings of that terminal (its editing keys, arrows, Ctrl+Left,
// Ctrl+Right, Ctrl+End by terminfo's extended names, the keypad's), then the
// common forms.
KeyStrings currentTerminalKeyStrings();

// Writes straight to standard output; a terminal that has gone away takes
// nothing, and that is no error here.
void writeToTerminal(std::string_view bytes);
