#pragma once
// Reading a command line and answering it: the prompt, the upper-cased line,
// the two checks made on every line, then the command table or, for a line
// it does not know, a random reply.

#include "console/console.h"
#include "state/game_state.h"
#include "state/resume_point.h"

// The prompt in light green, one line read, upper-cased into commandLine,
// then light grey and the empty line before the answer.
void readCommand(GameState& state, Console& console);

// Answers commandLine and says where the turn loop goes on.
ResumePoint dispatchCommand(GameState& state, Console& console);
