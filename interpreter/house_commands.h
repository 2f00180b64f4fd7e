/*
 * The ResumePoint functions print their answer and tell the turn loop where to go on; describeRoom
 * only prints and changes nothing.
 */
#pragma once
// Moving about the house and looking at it.

#include "console/console.h"
#include "state/game_state.h"
#include "state/resume_point.h"

void describeRoom(const GameState& state, Console& console);
ResumePoint movePlayer(GameState& state, Console& console, Direction direction);
ResumePoint openDoor(GameState& state, Console& console);
ResumePoint showInventory(const GameState& state, Console& console);
ResumePoint showHelp(Console& console);
