#pragma once
// Reading a command line and answering it: the prompt, the one upper-casing
// rule, the ordered command table and the random fall-back replies.

#include <string>
#include <string_view>

#include "console/console.h"
#include "state/game_state.h"
#include "state/resume_point.h"

// The prompt in light green, one line read, upper-cased into commandLine,
// then light grey and the empty line before the answer.
void readCommand(GameState& state, Console& console);

// a-z and the small letters of code page 437 that have capitals in code page
// 850 become those capitals; ÿ, ª and º become Y, A and O. Same length.
std::string upperCase(std::string_view text);

// Answers commandLine and says where the turn loop goes on.
ResumePoint dispatchCommand(GameState& state, Console& console);

// One of the six random replies; always promptPoint.
ResumePoint replyNonsense(Console& console);
