#pragma once
// What must hold whatever keys arrive while a line is typed, for the fuzzers
// that produce keys: each check stops the program with a message (the
// fuzzer's crash report) at the first fault.

#include <string>
#include <vector>

#include "console/key.h"
#include "console/screen.h"

// Stops the program with `what` and the number that shows the fault.
[[noreturn]] void failCheck(const char* what, const std::string& detail);
template <class Number>
[[noreturn]] void failCheck(const char* what, Number detail) {
  failCheck(what, std::to_string(detail));
}

// The editor alone, key by key: its cursor stays inside the line, no line
// grows past 255 characters, and a refused or unknown key leaves the text and
// the cursor as they were. Enter starts the next line.
void checkEditor(const std::vector<Key>& keys);

// The Console's readLine, line after line, with the input beginning at the
// given place of a screen in the given mode: every line returned is at most
// 255 characters, and the screen's cursor is inside the grid at every key and
// at column 1 after each Enter, also when Ctrl+C ends the program.
void checkReadLines(DisplayMode mode, int row, int column, const std::vector<Key>& keys);
