#pragma once
// The kid's escapades: when the next one starts, its announcement, and the
// scene in its room.

#include "console/console.h"
#include "state/game_state.h"

// One draw at every look point; a hit while no escapade is in progress starts
// the next. Does not return when it starts the seventh, the parents' return.
void rollEscapade(GameState& state, Console& console);

// n is the new escapadeCount, 1..7; 7 hands over to runEnding.
void announceEscapade(Console& console, int n);

void showKidScene(const GameState& state, Console& console);
