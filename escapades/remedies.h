#pragma once
// The six remedies: three commands of their own, three drops.

#include "console/console.h"
#include "state/game_state.h"
#include "state/resume_point.h"

ResumePoint insertPlate(GameState& state, Console& console);  // the microwave
ResumePoint fixPipe(GameState& state, Console& console);      // the toilet, from the Basement
ResumePoint sprayBees(GameState& state, Console& console);    // the bee-hive

// Called after every successful drop; looks at the object now lying in the room.
void checkDropRemedy(GameState& state, Console& console);
