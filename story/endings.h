#pragma once
// The two ways a game in progress ends.

#include "console/console.h"

[[noreturn]] void runEnding(Console& console);  // the parents' return
[[noreturn]] void quitGame(Console& console);   // "Q" or "QUIT"
