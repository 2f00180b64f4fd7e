// The checker that the fuzzers and the soak lean on: it must speak up for
// every broken rule, and stay quiet on every step the game may take.

#include "tests/support/game_invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A new game as setUpGame leaves it, the common starting point of the tests here. The two table
// tests adjust it with a step's `before`, construct the checker on the result, apply `change` and
// ask the checker for its verdict.
GameState startOfPlay() {
  GameState state;
  setUpGame(state);
  return state;
}

// `before` runs ahead of the checker's construction, so its edits count as the known past; only
// `change` is judged.
struct Step {
  const char* what;
  std::function<void(GameState&)> before;  // brings the checker to a starting point
  std::function<void(GameState&)> change;  // the step checked
};

void noChange(GameState&) {}

// Each change aims at one rule, so where a second rule would be broken too, the step also sets the
// other fields to legal values. Otherwise the step would be reported even if the rule it is named
// for were not checked.
const std::vector<Step> brokenSteps = {
    {"an object in two rooms", noChange, [](GameState& s) { s.roomObject[basement] = "key"; }},
    {"an object both lying and carried", noChange, [](GameState& s) { s.inventory[4] = "cigar"; }},
    {"an object carried twice", noChange,
     [](GameState& s) {
       // The key starts in the attic; without clearing that room this would also be an object both
       // lying and carried.
       s.roomObject[attic].clear();
       s.inventory[1] = s.inventory[2] = "key";
     }},
    {"a room slot holding no object's name", noChange, [](GameState& s) { s.roomObject[foyer] = "KEY"; }},
    {"an inventory slot holding junk", noChange, [](GameState& s) { s.inventory[10] = "lamb"; }},
    {"a used-up object back", [](GameState& s) { s.roomObject[kitchen].clear(); },
     [](GameState& s) { s.roomObject[kitchen] = "leg of lamb"; }},
    {"a lasting tool gone", noChange, [](GameState& s) { s.roomObject[garage].clear(); }},
    {"kidBusy neither 0 nor 1", [](GameState& s) { s.escapadeCount = 1; },
     [](GameState& s) { s.kidBusy = 2; }},
    {"busy before any escapade", noChange, [](GameState& s) { s.kidBusy = 1; }},
    {"count falls", [](GameState& s) { s.escapadeCount = 2; }, [](GameState& s) { s.escapadeCount = 1; }},
    {"count jumps by two", noChange,
     [](GameState& s) {
       // A start raises kidBusy along with the count, so only the jump from 0 to 2 is wrong here.
       s.escapadeCount = 2;
       s.kidBusy = 1;
     }},
    {"start while one is in progress",
     [](GameState& s) {
       s.escapadeCount = 1;
       s.kidBusy = 1;
     },
     [](GameState& s) { s.escapadeCount = 2; }},
    {"count grows with the flag left at 0", noChange, [](GameState& s) { s.escapadeCount = 1; }},
    {"flag raised without a start", [](GameState& s) { s.escapadeCount = 1; },
     [](GameState& s) { s.kidBusy = 1; }},
    {"seven during play", [](GameState& s) { s.escapadeCount = 6; },
     [](GameState& s) {
       s.escapadeCount = 7;
       s.kidBusy = 1;
     }},
    {"the unused slot 0 written", noChange,
     [](GameState& s) {
       // The key is moved out of the attic, not copied, which leaves the use of slot 0 as the only
       // fault.
       s.inventory[0] = "key";
       s.roomObject[attic].clear();
     }},
    {"no room at all", noChange, [](GameState& s) { s.currentRoom = 0; }},
    {"a room past the last", noChange, [](GameState& s) { s.currentRoom = 13; }},
    {"an exit changed", noChange, [](GameState& s) { s.exits[livingRoom][0] = 5; }},
    {"the blocked message changed", noChange, [](GameState& s) { s.blockedMessage = "No."; }},
    {"the door locked again", [](GameState& s) { s.doorLocked[livingRoom].clear(); },
     [](GameState& s) { s.doorLocked[livingRoom] = lockedMarker; }},
    {"a door marker elsewhere", noChange, [](GameState& s) { s.doorLocked[kitchen] = lockedMarker; }},
    {"a strange door marker", noChange, [](GameState& s) { s.doorLocked[livingRoom] = "dor"; }},
    {"in the Basement through a locked door", noChange, [](GameState& s) { s.currentRoom = basement; }},
};

TEST(GameInvariants, ReportsEveryBrokenRule) {
  for (const Step& step : brokenSteps) {
    GameState state = startOfPlay();
    step.before(state);
    // Must stand between the two calls: built earlier, the checker would judge `before` as well;
    // built later, it would have no step to compare.
    GameInvariants invariants(state);
    step.change(state);
    // Shows that something was reported, not which rule, so a new step has to break its own rule
    // alone.
    EXPECT_TRUE(invariants.check(state).has_value()) << step.what;
  }
}

// Several of these are the lawful twins of broken steps above: the plate may vanish where the
// wrench may not, and the Basement may be entered once the door marker is cleared.
const std::vector<Step> legalSteps = {
    {"nothing happens", noChange, noChange},
    {"an object taken", noChange,
     [](GameState& s) {
       s.inventory[1] = s.roomObject[livingRoom];
       s.roomObject[livingRoom].clear();
     }},
    {"the first escapade starts", noChange,
     [](GameState& s) {
       s.escapadeCount = 1;
       s.kidBusy = 1;
     }},
    {"a remedy succeeds",
     [](GameState& s) {
       s.escapadeCount = 3;
       s.kidBusy = 1;
     },
     [](GameState& s) { s.kidBusy = 0; }},
    {"the plate used up",
     [](GameState& s) {
       // Moves the plate from the stairway into slot 2 first, so that the step itself is only its
       // disappearance.
       s.inventory[2] = "metal plate";
       s.roomObject[stairway].clear();
     },
     [](GameState& s) { s.inventory[2].clear(); }},
    {"the door opened", noChange, [](GameState& s) { s.doorLocked[livingRoom].clear(); }},
    {"into the Basement once open", [](GameState& s) { s.doorLocked[livingRoom].clear(); },
     [](GameState& s) { s.currentRoom = basement; }},
    {"a move to the attic", noChange, [](GameState& s) { s.currentRoom = attic; }},
};

TEST(GameInvariants, AcceptsEveryLegalStep) {
  for (const Step& step : legalSteps) {
    GameState state = startOfPlay();
    step.before(state);
    GameInvariants invariants(state);
    step.change(state);
    EXPECT_EQ(invariants.check(state), std::nullopt) << step.what;
  }
}

TEST(GameInvariants, AllowsTheParentsReturnOnlyAtTheEnd) {
  GameState state = startOfPlay();
  state.escapadeCount = 6;
  // Two checkers with the same past, so the same change from 6 to 7 can be put to checkFinal and
  // to check without one call affecting the other.
  GameInvariants atTheEnd(state), duringPlay(state);
  state.escapadeCount = 7;
  state.kidBusy = 1;
  EXPECT_EQ(atTheEnd.checkFinal(state), std::nullopt);
  EXPECT_TRUE(duringPlay.check(state).has_value());
}

// A check that passes also moves the checker's reference point on to the state it was given. If it
// kept comparing with the start, locking the door again would look like no change at all.
TEST(GameInvariants, JudgesEachStepFromTheStateSeenLast) {
  GameState state = startOfPlay();
  GameInvariants invariants(state);
  state.doorLocked[livingRoom].clear();
  ASSERT_EQ(invariants.check(state), std::nullopt);
  state.doorLocked[livingRoom] = lockedMarker;  // legal at the start, not once opened
  EXPECT_TRUE(invariants.check(state).has_value());
}

}  // namespace
