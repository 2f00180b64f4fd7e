/*
 * Answers the commands for walking, the door, the inventory and help, and prints the room for the
 * look point. The handlers work on the shared GameState, print their answer and return where the
 * turn loop goes on. A successful move returns lookPoint, so the loop describes the new room and
 * movePlayer need not. The door links two of them: openDoor clears the marker that movePlayer
 * tests.
 */
#include "interpreter/house_commands.h"

#include <string_view>

#include "escapades/remedies.h"
#include "interpreter/room_texts.h"
#include "state/inventory.h"

namespace {

constexpr std::string_view helpText[] = {
    "Try simple commands to play. No need to use the word 'the'. Samples:",
    "DROP PENCIL, GET GREASE GUN, ETC.",
    "When manipulating objects, spell them out as they are described in the room",
    "or in your inventory. For example, GET RED BOX, instead of GET BOX.",
    "Other useful commands usually need only single letters:",
    "E, W, N, S, U, D, to move in those directions.",
    "I for Inventory of items, L to look around.",
    "Q and you can quit this mad house!",
    "",
    "There might be a few other commands you'll need to figure out yourself!",
};

// Only the exact marker counts as locked; the empty string that openDoor leaves means open.
bool livingRoomDoorLocked(const GameState& state) { return state.doorLocked[livingRoom] == lockedMarker; }

}  // namespace

void describeRoom(const GameState& state, Console& console) {
  for (std::string_view line : roomText(state.currentRoom)) console.printLine(line);
  // A room holds one object at most, and its name is printed just as it is stored.
  const std::string& object = state.roomObject[state.currentRoom];
  if (object.empty()) return;
  console.printText("There is a ");
  console.printText(object);
  console.printLine(" here.");
}

ResumePoint movePlayer(GameState& state, Console& console, Direction direction) {
  // The door stands only in the Living Room's west wall; the Basement's way
  // back east never meets it.
  if (direction == Direction::West && state.currentRoom == livingRoom && livingRoomDoorLocked(state)) {
    console.printLine("The door is locked!");
    return ResumePoint::promptPoint;
  }
  // The exit table leads west from the Living Room even while the door is locked: row 2 gives 1,
  // the Basement. The lock must therefore be tested before this lookup.
  RoomId exit = state.exits[state.currentRoom][columnOf(direction)];
  if (exit == 0) {
    console.printLine(state.blockedMessage);
    return ResumePoint::promptPoint;
  }
  state.currentRoom = exit;
  return ResumePoint::lookPoint;
}

ResumePoint openDoor(GameState& state, Console& console) {
  // In the Basement there is no door to open, only pipes: OPEN and UNLOCK
  // count as mending them, with the wrench.
  if (state.currentRoom == basement) return fixPipe(state, console);
  if (state.currentRoom != livingRoom) {
    console.printLine("Hmmm...doesn't seem to want to open...");
    return ResumePoint::promptPoint;
  }
  if (!livingRoomDoorLocked(state)) {
    console.printLine("The door is already open.");
    return ResumePoint::promptPoint;
  }
  // The key has to be carried; one lying in the room does not count. The match is exact, so the
  // name must stay the lower-case "key" that setUpObjects uses.
  if (findSlot(state, "key") == 0) {
    console.printLine("You'll need a key to unlock the door.");
    return ResumePoint::promptPoint;
  }
  // The key stays in its slot, and the door stays open until setUpDoor runs again.
  state.doorLocked[livingRoom].clear();
  console.printLine("Click. The door opens...");
  return ResumePoint::promptPoint;
}

ResumePoint showInventory(const GameState& state, Console& console) {
  if (carriesNothing(state)) {
    console.printLine("You are empty-handed.");
    return ResumePoint::promptPoint;
  }
  console.printLine("You are currently carrying the following:");
  for (int slot : inventorySlotNumbers()) {
    // Dropping an object can leave a gap between filled slots, so an empty one is skipped and does
    // not end the list.
    if (state.inventory[slot].empty()) continue;
    console.printText("A ");
    console.printLine(state.inventory[slot]);
  }
  return ResumePoint::promptPoint;
}

ResumePoint showHelp(Console& console) {
  for (std::string_view line : helpText) console.printLine(line);
  return ResumePoint::promptPoint;
}
