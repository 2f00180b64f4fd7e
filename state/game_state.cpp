/*
 * Holds the map of the house and puts a GameState into its starting position. Each step overwrites
 * or clears the fields it is responsible for before filling them, so a state that has already been
 * played can be set up again.
 */
#include "state/game_state.h"

// East, West, North, South, Up, Down.
const ExitTable mapData = {{{
    {0, 0, 0, 0, 0, 0},   // (unused)
    {2, 0, 0, 0, 0, 0},   // 1 Basement
    {0, 1, 4, 0, 0, 0},   // 2 Living Room
    {4, 0, 0, 0, 7, 0},   // 3 West Hall
    {5, 3, 0, 2, 0, 0},   // 4 East Hall
    {6, 4, 0, 0, 0, 0},   // 5 Kitchen
    {0, 5, 0, 0, 0, 0},   // 6 Garage
    {0, 0, 0, 0, 9, 3},   // 7 Stairway
    {9, 0, 11, 0, 0, 0},  // 8 Kid's Bedroom
    {10, 8, 0, 0, 0, 7},  // 9 Foyer
    {0, 9, 0, 0, 12, 0},  // 10 Bathroom
    {0, 0, 0, 8, 0, 0},   // 11 Yard
    {0, 0, 0, 0, 0, 10},  // 12 Attic
}}};

void setUpNumbers(GameState& state) {
  state.blockedMessage = "You can't go that way.";
  state.currentRoom = livingRoom;
  state.kidBusy = 0;
  state.escapadeCount = 0;
}

void setUpExits(GameState& state) {
  // Copies rows 1 to 12, so changes to state.exits leave mapData as it is.
  for (int room : roomNumbers()) state.exits[room] = mapData[room];
}

void setUpObjects(GameState& state) {
  for (auto& slot : state.roomObject) slot.clear();
  for (auto& slot : state.inventory) slot.clear();
  state.commandLine.clear();
  // Rooms not named here start empty, and the names are the lower-case texts that inventory
  // searches compare against.
  state.roomObject[livingRoom] = "spray can";
  state.roomObject[attic] = "key";
  state.roomObject[stairway] = "metal plate";
  state.roomObject[garage] = "wrench";
  state.roomObject[kitchen] = "leg of lamb";
  state.roomObject[yard] = "cigar";
  state.roomObject[westHall] = "tricycle";
}

void setUpDoor(GameState& state) {
  for (auto& marker : state.doorLocked) marker.clear();
  // The marker belongs to the room and not to one exit; movePlayer applies it only to going west.
  state.doorLocked[livingRoom] = lockedMarker;
}

void setUpGame(GameState& state) {
  setUpNumbers(state);
  setUpExits(state);
  setUpObjects(state);
  setUpDoor(state);
}
