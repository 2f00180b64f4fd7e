/*
 * Checks the search for a slot by its text and the test for empty hands, on states where only the
 * named slots are filled. A free slot holds the empty text, so one search finds either an object
 * or a place to put one; 0 means that no slot matched.
 */
#include "state/inventory.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Slots not listed keep the empty text of a new GameState and so count as free.
GameState carrying(const std::vector<std::pair<int, std::string>>& slots) {
  GameState state;
  for (const auto& [slot, text] : slots) state.inventory[slot] = text;
  return state;
}

std::vector<std::pair<int, std::string>> everySlot(const std::string& text) {
  std::vector<std::pair<int, std::string>> slots;
  for (int slot : inventorySlotNumbers()) slots.emplace_back(slot, text);
  return slots;
}

}  // namespace

TEST(Inventory, FindSlotTakesTheFirstSlotFromOneUpThatHoldsTheTextExactly) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::string>> slots;
    std::string text;
    int slot;
  };
  const Case cases[] = {
      {"nothing carried: the first free slot", {}, "", 1},
      {"the first free slot past the full ones", {{1, "key"}, {2, "cigar"}, {4, "wrench"}}, "", 3},
      {"every slot full: no free slot", everySlot("tricycle"), "", 0},
      {"the text in one slot", {{7, "key"}}, "key", 7},
      {"the text twice: the lower slot", {{9, "key"}, {2, "key"}}, "key", 2},
      {"only the whole text", {{1, "key"}}, "ke", 0},
      {"case counts", {{1, "key"}}, "KEY", 0},
      {"the last slot", {{10, "cigar"}}, "cigar", 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(findSlot(carrying(c.slots), c.text), c.slot) << c.what;
  }
}

TEST(Inventory, CarriesNothingOnlyWhileEverySlotIsFree) {
  EXPECT_TRUE(carriesNothing(GameState{}));
  EXPECT_FALSE(carriesNothing(carrying({{1, "key"}})));
  // Only the last slot is filled, so a check that stopped one short would miss it.
  EXPECT_FALSE(carriesNothing(carrying({{10, "cigar"}})));
  // Slot 0 is no slot of the inventory.
  GameState state;
  state.inventory[0] = "key";
  EXPECT_TRUE(carriesNothing(state));
}
