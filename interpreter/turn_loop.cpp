/*
 * Plays the opening once, sets up the house and then takes turns without end. The ResumePoint that
 * each command returns decides whether the room is shown again before the next prompt. The loop
 * has no exit of its own, so only an exception leaves it.
 */
#include "interpreter/turn_loop.h"

#include "escapades/escapades.h"
#include "interpreter/command_line.h"
#include "interpreter/house_commands.h"
#include "state/resume_point.h"
#include "story/opening.h"

void runGame(GameState& state, Console& console) {
  runOpening(console);
  startPlay(state, console);
}

void startPlay(GameState& state, Console& console) {
  console.seedFromClock();
  setUpNumbers(state);
  // Keys pressed while the arrival was being told must not become the first command.
  console.discardKeys(99);
  setUpExits(state);
  setUpObjects(state);
  setUpDoor(state);

  // Shows the starting room before the first prompt.
  ResumePoint next = ResumePoint::lookPoint;
  for (;;) {
    if (next == ResumePoint::lookPoint) runLookPoint(state, console);
    readCommand(state, console);
    next = dispatchCommand(state, console);
  }
}

void runLookPoint(GameState& state, Console& console) {
  describeRoom(state, console);
  rollEscapade(state, console);
  showKidScene(state, console);
}
