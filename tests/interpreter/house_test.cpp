// Moving about the house, the locked door, looking, the inventory and help.

#include <map>
#include <set>

#include "interpreter/house_commands.h"
#include "interpreter/room_texts.h"
#include "tests/support/expected_lines.h"
#include "tests/support/game_fixture.h"

namespace {

// Calls the command handlers directly, without the turn loop, and compares the ResumePoint they
// return, the game state they leave and the lines they print. Short tests use the fixture's state
// and console, which start in the Living Room with its door locked and nothing carried.
// Table-driven tests build a new GameState, ScriptedHost and Console for each case, so no room,
// lock or printed line leaks into the next. A handler returning lookPoint leaves the room's
// description to the look point; promptPoint means its own reply was the whole answer.
class House : public GameTest {};

// One row is one direction only: the way back needs a row of its own, as with Basement east and
// Living Room west.
struct Passage {
  RoomId from;
  Direction direction;
  RoomId to;
};

// The house's 22 exits, written out as the passages a player walks.
const Passage passages[] = {
    {basement, Direction::East, livingRoom},  {livingRoom, Direction::West, basement},
    {livingRoom, Direction::North, eastHall}, {westHall, Direction::East, eastHall},
    {westHall, Direction::Up, stairway},      {eastHall, Direction::East, kitchen},
    {eastHall, Direction::West, westHall},    {eastHall, Direction::South, livingRoom},
    {kitchen, Direction::East, garage},       {kitchen, Direction::West, eastHall},
    {garage, Direction::West, kitchen},       {stairway, Direction::Up, foyer},
    {stairway, Direction::Down, westHall},    {kidsBedroom, Direction::East, foyer},
    {kidsBedroom, Direction::North, yard},    {foyer, Direction::East, bathroom},
    {foyer, Direction::West, kidsBedroom},    {foyer, Direction::Down, stairway},
    {bathroom, Direction::West, foyer},       {bathroom, Direction::Up, attic},
    {yard, Direction::South, kidsBedroom},    {attic, Direction::Down, bathroom},
};

// These six are tried in each of the 12 rooms, 72 pairs in all: 22 are in the passage table and
// the other 50 must be refused.
const Direction directions[] = {Direction::East,  Direction::West, Direction::North,
                                Direction::South, Direction::Up,   Direction::Down};

TEST_F(House, EveryMoveFollowsTheHousesExitsOrIsRefused) {
  // A pair missing from this map is a blocked way, so the test looks pairs up with find;
  // operator[] would insert an entry for the missing ones.
  std::map<std::pair<RoomId, Direction>, RoomId> leadsTo;
  for (const Passage& passage : passages) leadsTo[{passage.from, passage.direction}] = passage.to;

  for (RoomId room = 1; room <= roomCount; ++room) {
    for (Direction direction : directions) {
      // A move that succeeds changes currentRoom, so each pair starts from a state of its own.
      GameState fresh;
      setUpGame(fresh);
      // An empty marker means unlocked. With the door still locked, Living Room west would get the
      // door's reply and the passage to the Basement would seem to be missing.
      fresh.doorLocked[livingRoom].clear();
      fresh.currentRoom = room;
      ScriptedHost machine;
      Console quiet(machine, std::make_unique<ScriptedRandom>());
      ResumePoint next = movePlayer(fresh, quiet, direction);

      SCOPED_TRACE(testing::Message() << "room " << room << ", direction " << static_cast<int>(direction));
      auto passage = leadsTo.find({room, direction});
      if (passage != leadsTo.end()) {
        // The new room's text is printed at the look point, so the handler only asks for it. A
        // refused move goes straight to the prompt and the room is not described again.
        EXPECT_EQ(next, ResumePoint::lookPoint);
        EXPECT_EQ(fresh.currentRoom, passage->second);
        EXPECT_EQ(printedOn(quiet), std::vector<std::string>{}) << "a move prints nothing of its own";
      } else {
        EXPECT_EQ(next, ResumePoint::promptPoint);
        EXPECT_EQ(fresh.currentRoom, room);
        EXPECT_EQ(printedOn(quiet), std::vector<std::string>{expected::blocked});
      }
    }
  }
}

TEST_F(House, TheLockedDoorStopsOnlyTheWayWestFromTheLivingRoom) {
  EXPECT_EQ(movePlayer(state, console, Direction::West), ResumePoint::promptPoint);
  EXPECT_EQ(state.currentRoom, livingRoom);

  // The lock is tested before the exit: with no exit west at all, the reply
  // is still the door's.
  state.exits[livingRoom][static_cast<int>(Direction::West)] = 0;
  EXPECT_EQ(movePlayer(state, console, Direction::West), ResumePoint::promptPoint);

  // The Basement's way back east never meets the door.
  state.currentRoom = basement;
  EXPECT_EQ(movePlayer(state, console, Direction::East), ResumePoint::lookPoint);
  EXPECT_EQ(state.currentRoom, livingRoom);

  // Two refusals, two lines: the successful move from the Basement must add none.
  EXPECT_EQ(printed(), (std::vector<std::string>{expected::doorLocked, expected::doorLocked}));
}

TEST_F(House, TheOpenedDoorLeadsWestIntoTheBasement) {
  // Slot 4, with the slots before it empty, makes the search for the key go past gaps.
  state.inventory[4] = "key";
  // This has to come before the move: it clears the marker that movePlayer tests.
  openDoor(state, console);
  EXPECT_EQ(movePlayer(state, console, Direction::West), ResumePoint::lookPoint);
  EXPECT_EQ(state.currentRoom, basement);
  EXPECT_EQ(state.inventory[4], "key");
}

// The first four fields after the name set the case up; reply and lockedAfter are what must come
// of it.
struct DoorCase {
  const char* name;
  RoomId room;
  bool locked;
  int keySlot;  // 0: the key is not carried
  std::vector<std::string> reply;
  bool lockedAfter;
};

// The rows fix the order of the tests inside openDoor: room first, then door, then key. A carried
// key changes nothing in the Kitchen, and an open door gives the same reply with or without it.
const DoorCase doorCases[] = {
    {"elsewhere, key carried", kitchen, true, 1, {"Hmmm...doesn't seem to want to open..."}, true},
    {"elsewhere, door open", attic, false, 0, {"Hmmm...doesn't seem to want to open..."}, false},
    {"already open, key carried", livingRoom, false, 1, {expected::doorAlreadyOpen}, false},
    {"already open, key dropped", livingRoom, false, 0, {expected::doorAlreadyOpen}, false},
    {"locked, no key", livingRoom, true, 0, {"You'll need a key to unlock the door."}, true},
    {"locked, key in slot 1", livingRoom, true, 1, {expected::doorOpens}, false},
    {"locked, key in slot 10", livingRoom, true, 10, {expected::doorOpens}, false},
};

TEST_F(House, OpenDoorAnswersByRoomDoorAndKey) {
  for (const DoorCase& c : doorCases) {
    GameState fresh;
    setUpGame(fresh);
    fresh.currentRoom = c.room;
    // setUpGame leaves the door locked, so only the open cases need a change.
    if (!c.locked) fresh.doorLocked[livingRoom].clear();
    if (c.keySlot != 0) fresh.inventory[c.keySlot] = "key";
    // Something other than the key lies in slot 2, so a search that took any filled slot for the
    // key would fail the "locked, no key" row. The condition keeps a key meant for slot 2 from
    // being overwritten.
    fresh.inventory[2] = c.keySlot == 2 ? "key" : "cigar";
    // The noun plays no part: even "OPEN WINDOW" opens the door when room, lock and key are right.
    fresh.commandLine = "OPEN WINDOW";
    ScriptedHost machine;
    Console quiet(machine, std::make_unique<ScriptedRandom>());

    EXPECT_EQ(openDoor(fresh, quiet), ResumePoint::promptPoint) << c.name;
    EXPECT_EQ(printedOn(quiet), c.reply) << c.name;
    EXPECT_EQ(fresh.doorLocked[livingRoom] == lockedMarker, c.lockedAfter) << c.name;
    if (c.keySlot != 0) {
      EXPECT_EQ(fresh.inventory[c.keySlot], "key") << c.name << ": the key stays carried";
    }
  }
}

TEST_F(House, OpenDoorWithTheKeyOnlyOnTheFloorNeedsTheKey) {
  // An object lying in the room is held in roomObject, not in the inventory, and only the
  // inventory counts as having the key.
  state.roomObject[livingRoom] = "key";
  openDoor(state, console);
  EXPECT_EQ(printed(), std::vector<std::string>{"You'll need a key to unlock the door."});
  EXPECT_EQ(state.doorLocked[livingRoom], lockedMarker);
}

TEST_F(House, OpenInTheBasementIsLeftToThePipesAndNeverTouchesTheDoor) {
  state.currentRoom = basement;
  state.inventory[1] = "key";
  state.commandLine = "OPEN";
  EXPECT_EQ(openDoor(state, console), ResumePoint::promptPoint);
  // Outside the pipe escapade the pipes answer with a random reply.
  EXPECT_EQ(printed(), std::vector<std::string>{expected::firstRandomReply});
  // One draw picks the random reply; a count of 0 or 2 would shift the later draws of a scripted
  // game.
  EXPECT_EQ(random->drawn, 1);
  EXPECT_EQ(state.doorLocked[livingRoom], lockedMarker);
}

// Kept apart from the room texts, so that a text filed under the wrong room number is noticed.
const std::pair<RoomId, const char*> roomNames[] = {
    {basement, "Basement"},  {livingRoom, "Living Room"},
    {westHall, "West Hall"}, {eastHall, "East Hall"},
    {kitchen, "Kitchen"},    {garage, "Garage"},
    {stairway, "Stairway"},  {kidsBedroom, "Kid's Bedroom"},
    {foyer, "Foyer"},        {bathroom, "Bathroom"},
    {yard, "Yard"},          {attic, "Attic"},
};

TEST_F(House, EveryRoomTextNamesItsRoomAndFitsTheScreen) {
  std::set<std::string> firstLines;
  for (auto [room, name] : roomNames) {
    auto text = ::roomText(room);  // the house's, not the fixture's
    // Stops the test before text[0] is read from an empty text.
    ASSERT_GE(text.size(), 1u) << name;
    EXPECT_LE(text.size(), 3u) << name;
    EXPECT_TRUE(text[0].starts_with(std::string(name) + ". ")) << text[0];
    for (std::string_view line : text) {
      EXPECT_LE(line.size(), 79u) << line;
      EXPECT_NE(line.front(), ' ') << line;
      EXPECT_NE(line.back(), ' ') << line;
    }
    // A set drops duplicates, so 12 entries at the end prove that no two rooms open with the same
    // line.
    firstLines.insert(std::string(text[0]));
  }
  EXPECT_EQ(firstLines.size(), 12u);
}

TEST_F(House, DescribeRoomPrintsTheTextThenTheObjectLyingThere) {
  describeRoom(state, console);
  // Nothing lies in the Foyer at the start, so its text must come without an object line; the
  // Living Room and the Attic each add one.
  state.currentRoom = foyer;
  describeRoom(state, console);
  state.currentRoom = attic;
  describeRoom(state, console);
  EXPECT_EQ(printed(), concat({expected::room[livingRoom],
                               {expected::sprayCanHere},
                               expected::room[foyer],
                               expected::room[attic],
                               {"There is a key here."}}));
}

// Order follows the slot number and not the order of filling, and empty slots leave no gap. With
// the key in slot 2 and the tricycle in slot 10, the key is listed first.
TEST_F(House, InventoryListsTheSlotsInOrderWithAnAOnEachLine) {
  const std::pair<std::map<int, std::string>, std::vector<std::string>> cases[] = {
      {{}, {expected::emptyHanded}},
      {{{1, "spray can"}, {3, "leg of lamb"}}, {expected::carrying, "A spray can", "A leg of lamb"}},
      {{{10, "tricycle"}, {2, "key"}}, {expected::carrying, "A key", "A tricycle"}},
  };
  for (const auto& [carried, listing] : cases) {
    GameState fresh;
    setUpGame(fresh);
    for (const auto& [slot, name] : carried) fresh.inventory[slot] = name;
    ScriptedHost machine;
    Console quiet(machine, std::make_unique<ScriptedRandom>());
    EXPECT_EQ(showInventory(fresh, quiet), ResumePoint::promptPoint);
    EXPECT_EQ(printedOn(quiet), listing);
  }
}

TEST_F(House, HelpIsTenLinesTheNinthEmpty) {
  EXPECT_EQ(showHelp(console), ResumePoint::promptPoint);
  EXPECT_EQ(printed(), expected::help);
  // The size and the empty entry at index 8, the ninth line, are checked on the expected list
  // itself, since comparing the two lists alone would not fix its shape.
  EXPECT_EQ(expected::help.size(), 10u);
  EXPECT_EQ(expected::help[8], "");
}

}  // namespace
