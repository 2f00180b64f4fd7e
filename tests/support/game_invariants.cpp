/*
 * Judges a game's state after each command, both on its own and against the state seen at the
 * previous check, which last_ keeps. checkAll() runs three groups of rules in turn, on objects, on
 * the evening's progress and on the house, and returns the first broken one as text, or nullopt.
 * Since the rules compare neighbouring states, a check must follow every command in order; a
 * skipped one could make two lawful steps look like a jump.
 */
#include "tests/support/game_invariants.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 7> objectNames = {"spray can",   "key",   "metal plate", "wrench",
                                                         "leg of lamb", "cigar", "tricycle"};

// The tools that no remedy uses up: they stay in the game to the end.
constexpr std::array<std::string_view, 3> lastingObjects = {"key", "wrench", "spray can"};

bool isObjectName(std::string_view text) {
  return std::find(objectNames.begin(), objectNames.end(), text) != objectNames.end();
}

// How many slots, rooms and inventory together, hold this name.
int placesOf(const GameState& state, std::string_view name) {
  int places = 0;
  // Each comparison adds 1 when true, so a name found in one room and one slot gives 2.
  for (int room : roomNumbers()) places += state.roomObject[room] == name;
  for (int slot : inventorySlotNumbers()) places += state.inventory[slot] == name;
  return places;
}

std::string describePair(int count, int busy) {
  return "(" + std::to_string(count) + ", " + std::to_string(busy) + ")";
}

}  // namespace

GameInvariants::GameInvariants(const GameState& start) : last_(start) {}

std::optional<std::string> GameInvariants::check(const GameState& state) { return checkAll(state, false); }

std::optional<std::string> GameInvariants::checkFinal(const GameState& state) {
  return checkAll(state, true);
}

std::optional<std::string> GameInvariants::checkAll(const GameState& state, bool ended) {
  std::optional<std::string> broken = checkPlaces(state);
  if (!broken) broken = checkEvening(state, ended);
  if (!broken) broken = checkHouse(state);
  // Updated only after the rules have read the old state, and even when one is broken, so the next
  // check measures from here.
  last_ = state;
  return broken;
}

// The first two loops refuse foreign names, and the last counts each known one against the
// previous state: 1 to 0 is an object used up, allowed unless it is a lasting one, 0 to 1 is a
// return and refused, and 2 is a duplicate.
std::optional<std::string> GameInvariants::checkPlaces(const GameState& state) const {
  for (int room : roomNumbers()) {
    const std::string& lying = state.roomObject[room];
    if (!lying.empty() && !isObjectName(lying))
      return "room " + std::to_string(room) + " holds '" + lying + "'";
  }
  // Only the seven names, each in one place at most: so no more than seven
  // inventory slots are ever in use.
  for (int slot : inventorySlotNumbers()) {
    const std::string& carried = state.inventory[slot];
    if (!carried.empty() && !isObjectName(carried))
      return "inventory slot " + std::to_string(slot) + " holds '" + carried + "'";
  }
  if (!state.roomObject[0].empty() || !state.inventory[0].empty()) return "the unused slot 0 was written";

  for (std::string_view name : objectNames) {
    int now = placesOf(state, name);
    int before = placesOf(last_, name);
    if (now > 1) return "'" + std::string(name) + "' lies in " + std::to_string(now) + " places";
    if (now > before) return "'" + std::string(name) + "' came back after it was used up";
    bool lasting = std::find(lastingObjects.begin(), lastingObjects.end(), name) != lastingObjects.end();
    if (lasting && now == 0) return "'" + std::string(name) + "' vanished, though no remedy uses it up";
  }
  return std::nullopt;
}

// From (1, 0), both (1, 0) and (2, 1) are allowed. From (1, 1), going to (1, 0) is a remedy, while
// (2, 1) would start an escapade over another and (3, 1) would skip one.
std::optional<std::string> GameInvariants::checkEvening(const GameState& state, bool ended) const {
  const int count = state.escapadeCount, busy = state.kidBusy;
  const int lastCount = last_.escapadeCount, lastBusy = last_.kidBusy;
  const std::string step = describePair(lastCount, lastBusy) + " -> " + describePair(count, busy);

  if (busy != 0 && busy != 1) return "kidBusy is " + std::to_string(busy);
  // Only a finished game may have reached the parents' return; one still in play stops at the last
  // escapade.
  const int highest = ended ? Escapade::parentsReturn : mischiefCount;
  if (count < 0 || count > highest) return "escapadeCount is " + std::to_string(count);
  if (busy == 1 && count == 0) return "the kid is busy before any escapade began";
  if (count == Escapade::parentsReturn && busy != 1) return "the parents' return with kidBusy 0";

  // One command passes the look point at most once, so at most one escapade
  // starts, and only when none is in progress; only a remedy clears the flag.
  if (count == lastCount) {
    if (busy > lastBusy) return "an escapade resumed without a start: " + step;
  } else if (count == lastCount + 1) {
    if (lastBusy != 0 || busy != 1) return "an escapade started while another was in progress: " + step;
  } else {
    return "escapadeCount jumped: " + step;
  }
  return std::nullopt;
}

std::optional<std::string> GameInvariants::checkHouse(const GameState& state) const {
  if (state.currentRoom < 1 || state.currentRoom > roomCount)
    return "currentRoom is " + std::to_string(state.currentRoom);
  if (state.exits != mapData) return "the exits changed";
  if (state.blockedMessage != "You can't go that way.")
    return "blockedMessage changed to '" + state.blockedMessage + "'";

  // Starts at 0 so that the unused entry is covered too; only the Living Room may hold a marker.
  for (int room = 0; room <= roomCount; ++room) {
    if (room == livingRoom) continue;
    if (!state.doorLocked[room].empty()) return "room " + std::to_string(room) + " got a door marker";
  }
  const std::string& door = state.doorLocked[livingRoom];
  if (door != lockedMarker && !door.empty()) return "the door marker holds '" + door + "'";
  // The marker may go from locked to empty but not back, and last_ is needed to tell which way it
  // went.
  if (door == lockedMarker && last_.doorLocked[livingRoom].empty()) return "the door was locked again";
  // The Basement lies behind the door: nobody stands there while it is locked.
  if (door == lockedMarker && state.currentRoom == basement) return "in the Basement behind a locked door";
  return std::nullopt;
}
