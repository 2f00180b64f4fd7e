#pragma once
// GET takes the one object lying in the room; DROP puts down a carried object
// named on the command line.

#include "console/console.h"
#include "state/game_state.h"
#include "state/resume_point.h"

ResumePoint takeObject(GameState& state, Console& console);
ResumePoint dropObject(GameState& state, Console& console);
