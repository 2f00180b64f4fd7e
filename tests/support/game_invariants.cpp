#include "tests/support/game_invariants.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 7> objectNames = {"spray can",   "key",   "metal plate", "wrench",
                                                         "leg of lamb", "cigar", "tricycle"};

// The tools that no remedy uses up: they stay in the game to the end.
constexpr std::array<std::string_view, 3> lastingObjects = {"key", "wrench", "spray can"};

// The index of the name in objectNames, or -1 for any other text.
int objectIndex(std::string_view text) {
  if (text.empty()) return -1;
  const auto* found = std::find(objectNames.begin(), objectNames.end(), text);
  return found == objectNames.end() ? -1 : static_cast<int>(found - objectNames.begin());
}

bool isLasting(std::string_view name) {
  return std::find(lastingObjects.begin(), lastingObjects.end(), name) != lastingObjects.end();
}

std::string describePair(int count, int busy) {
  return "(" + std::to_string(count) + ", " + std::to_string(busy) + ")";
}

}  // namespace

GameInvariants::GameInvariants(const GameState& start) { remember(start, countPlaces(start)); }

std::optional<std::string> GameInvariants::check(const GameState& state) { return checkAll(state, false); }

std::optional<std::string> GameInvariants::checkFinal(const GameState& state) {
  return checkAll(state, true);
}

std::optional<std::string> GameInvariants::checkAll(const GameState& state, bool ended) {
  const Places places = countPlaces(state);
  std::optional<std::string> broken = checkPlaces(state, places);
  if (!broken) broken = checkEvening(state, ended);
  if (!broken) broken = checkHouse(state);
  remember(state, places);
  return broken;
}

// One pass over the rooms and the inventory: how many slots hold each name,
// and the first room and slot that hold some other text.
GameInvariants::Places GameInvariants::countPlaces(const GameState& state) {
  static_assert(std::tuple_size_v<decltype(Places::counts)> == objectNames.size());
  Places places;
  auto count = [&places](const std::string& text, int number, int& stray) {
    const int object = objectIndex(text);
    if (object >= 0)
      ++places.counts[static_cast<std::size_t>(object)];
    else if (!text.empty() && stray == 0)
      stray = number;
  };
  for (int room : roomNumbers()) count(state.roomObject[room], room, places.strayRoom);
  for (int slot : inventorySlotNumbers()) count(state.inventory[slot], slot, places.straySlot);
  return places;
}

void GameInvariants::remember(const GameState& state, const Places& places) {
  lastCounts_ = places.counts;
  lastCount_ = state.escapadeCount;
  lastBusy_ = state.kidBusy;
  lastDoorOpen_ = state.doorLocked[livingRoom].empty();
}

std::optional<std::string> GameInvariants::checkPlaces(const GameState& state, const Places& places) const {
  if (places.strayRoom != 0)
    return "room " + std::to_string(places.strayRoom) + " holds '" + state.roomObject[places.strayRoom] + "'";
  // Only the seven names, each in one place at most: so no more than seven
  // inventory slots are ever in use.
  if (places.straySlot != 0)
    return "inventory slot " + std::to_string(places.straySlot) + " holds '" +
           state.inventory[places.straySlot] + "'";
  if (!state.roomObject[0].empty() || !state.inventory[0].empty()) return "the unused slot 0 was written";

  for (std::size_t object = 0; object < objectNames.size(); ++object) {
    const std::string_view name = objectNames[object];
    const int now = places.counts[object];
    if (now > 1) return "'" + std::string(name) + "' lies in " + std::to_string(now) + " places";
    if (now > lastCounts_[object]) return "'" + std::string(name) + "' came back after it was used up";
    if (now == 0 && isLasting(name))
      return "'" + std::string(name) + "' vanished, though no remedy uses it up";
  }
  return std::nullopt;
}

std::optional<std::string> GameInvariants::checkEvening(const GameState& state, bool ended) const {
  const int count = state.escapadeCount, busy = state.kidBusy;
  const int lastCount = lastCount_, lastBusy = lastBusy_;
  auto step = [&] { return describePair(lastCount, lastBusy) + " -> " + describePair(count, busy); };

  if (busy != 0 && busy != 1) return "kidBusy is " + std::to_string(busy);
  const int highest = ended ? Escapade::parentsReturn : mischiefCount;
  if (count < 0 || count > highest) return "escapadeCount is " + std::to_string(count);
  if (busy == 1 && count == 0) return "the kid is busy before any escapade began";
  if (count == Escapade::parentsReturn && busy != 1) return "the parents' return with kidBusy 0";

  // One command passes the look point at most once, so at most one escapade
  // starts, and only when none is in progress; only a remedy clears the flag.
  if (count == lastCount) {
    if (busy > lastBusy) return "an escapade resumed without a start: " + step();
  } else if (count == lastCount + 1) {
    if (lastBusy != 0 || busy != 1) return "an escapade started while another was in progress: " + step();
  } else {
    return "escapadeCount jumped: " + step();
  }
  return std::nullopt;
}

std::optional<std::string> GameInvariants::checkHouse(const GameState& state) const {
  if (state.currentRoom < 1 || state.currentRoom > roomCount)
    return "currentRoom is " + std::to_string(state.currentRoom);
  if (state.exits != mapData) return "the exits changed";
  if (state.blockedMessage != "You can't go that way.")
    return "blockedMessage changed to '" + state.blockedMessage + "'";

  for (int room = 0; room <= roomCount; ++room) {
    if (room == livingRoom) continue;
    if (!state.doorLocked[room].empty()) return "room " + std::to_string(room) + " got a door marker";
  }
  const std::string& door = state.doorLocked[livingRoom];
  if (door != lockedMarker && !door.empty()) return "the door marker holds '" + door + "'";
  if (door == lockedMarker && lastDoorOpen_) return "the door was locked again";
  // The Basement lies behind the door: nobody stands there while it is locked.
  if (door == lockedMarker && state.currentRoom == basement) return "in the Basement behind a locked door";
  return std::nullopt;
}
