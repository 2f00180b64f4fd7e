#pragma once
// The main line of the game: the start-up sequence, then look, prompt, read,
// answer, for ever. The program ends only by Terminated, thrown from within.

#include "console/console.h"
#include "state/game_state.h"

[[noreturn]] void runGame(GameState& state, Console& console);

// Everything after the opening: the seed, the house set up, the turn loop.
[[noreturn]] void startPlay(GameState& state, Console& console);

// The look point: the room, one roll for the next escapade, the kid's scene.
void runLookPoint(GameState& state, Console& console);
