/*
 * Both searches look at slots 1 to 10 only, which leaves 0 free to mean "not found".
 */
#include "state/inventory.h"

int findSlot(const GameState& state, std::string_view text) {
  for (int slot : inventorySlotNumbers()) {
    if (state.inventory[slot] == text) return slot;
  }
  return 0;
}

bool carriesNothing(const GameState& state) {
  for (int slot : inventorySlotNumbers()) {
    if (!state.inventory[slot].empty()) return false;
  }
  return true;
}
