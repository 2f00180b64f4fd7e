#include "escapades/escapades.h"

#include <cmath>

// For now the evening is quiet: the roll draws its number and starts nothing.
void rollEscapade(GameState& state, Console& console) {
  (void)state;
  (void)console.randomUnit();
}

void announceEscapade(Console& console, int n) {
  (void)console;
  (void)n;
}

void showKidScene(const GameState& state, Console& console) {
  (void)state;
  (void)console;
}
