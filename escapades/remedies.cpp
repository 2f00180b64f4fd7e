#include "escapades/remedies.h"

#include "interpreter/commands.h"

// For now no escapade ever starts, so no remedy applies.
ResumePoint insertPlate(GameState& state, Console& console) {
  (void)state;
  return replyNonsense(console);
}

ResumePoint fixPipe(GameState& state, Console& console) {
  (void)state;
  return replyNonsense(console);
}

ResumePoint sprayBees(GameState& state, Console& console) {
  (void)state;
  return replyNonsense(console);
}

void checkDropRemedy(GameState& state, Console& console) {
  (void)state;
  (void)console;
}
