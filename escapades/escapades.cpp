#include "escapades/escapades.h"

#include <cmath>

#include "escapades/escapade_texts.h"
#include "story/endings.h"

namespace {

// The roll runs from 1 to 7; only this face starts the next escapade.
constexpr int startingRoll = 5;

int rollOneToSeven(Console& console) { return static_cast<int>(std::floor(console.randomUnit() * 7.0)) + 1; }

}  // namespace

void rollEscapade(GameState& state, Console& console) {
  // Drawn at every look point, busy kid or not, so each look takes exactly
  // one number from the sequence.
  const int roll = rollOneToSeven(console);
  // A hit while an escapade is in progress is simply lost: the kid gets up to
  // one thing at a time, and nothing is saved for later.
  if (roll != startingRoll || state.kidBusy != 0) return;
  ++state.escapadeCount;
  state.kidBusy = 1;
  announceEscapade(console, state.escapadeCount);
}

void announceEscapade(Console& console, int n) {
  if (n == Escapade::parentsReturn) runEnding(console);
  if (n < 1 || n > mischiefCount) return;
  printPassage(console, announcementOf(n));
}

void showKidScene(const GameState& state, Console& console) {
  if (state.kidBusy != 1) return;
  // The escapades' rooms are tested in order; the count tells the bee-hive
  // and the lion apart, which share the bedroom.
  for (int n = 1; n <= mischiefCount; ++n) {
    const KidScene& scene = sceneOf(n);
    if (state.currentRoom == scene.room && state.escapadeCount == n) {
      printPassage(console, scene.lines);
      return;
    }
  }
}
