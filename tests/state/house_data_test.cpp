/*
 * Checks the house's map and the state a game begins with. Two tests read the map table alone: an
 * exit must have its way back, and a walk along the exits from the living room must reach every
 * room. Another fills a state with leftovers, sets it up again and looks for the starting values;
 * the last one probes the bounds of the numbered arrays.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "state/game_state.h"

namespace {

constexpr Direction opposite(Direction direction) {
  switch (direction) {
    case Direction::East: return Direction::West;
    case Direction::West: return Direction::East;
    case Direction::North: return Direction::South;
    case Direction::South: return Direction::North;
    case Direction::Up: return Direction::Down;
    // Leaves the switch for the return below it, so that every path returns a value.
    case Direction::Down: break;
  }
  return Direction::Up;
}

constexpr Direction directions[] = {Direction::East,  Direction::West, Direction::North,
                                    Direction::South, Direction::Up,   Direction::Down};

}  // namespace

TEST(HouseMap, EveryExitLeadsToARoomWhoseOppositeExitLeadsBack) {
  for (int room : roomNumbers()) {
    for (Direction way : directions) {
      const RoomId there = mapData[room][columnOf(way)];
      if (there == 0) continue;
      // Asserted rather than expected, because the number is the row index two lines on.
      ASSERT_GE(there, 1) << room;
      ASSERT_LE(there, roomCount) << room;
      EXPECT_EQ(mapData[there][columnOf(opposite(way))], room) << "from " << room << " to " << there;
    }
  }
}

TEST(HouseMap, EveryRoomCanBeReachedFromTheLivingRoom) {
  std::set<int> seen{livingRoom};
  std::vector<int> next{livingRoom};
  while (!next.empty()) {
    const int room = next.back();
    next.pop_back();
    for (Direction way : directions) {
      const RoomId there = mapData[room][columnOf(way)];
      // A room is queued only when insert finds it new, so the walk ends although the exits lead
      // in circles.
      if (there != 0 && seen.insert(there).second) next.push_back(there);
    }
  }
  EXPECT_EQ(seen.size(), std::size_t{roomCount});
}

TEST(SetUp, StartsTheEveningAgainFromAnyStateLeftBehind) {
  GameState state;
  state.currentRoom = attic;
  state.kidBusy = 1;
  state.escapadeCount = 5;
  state.exits[livingRoom][columnOf(Direction::West)] = basement;  // the door opened
  state.roomObject[bathroom] = "key";
  state.inventory[3] = "wrench";
  state.doorLocked[livingRoom].clear();
  state.commandLine = "GET WRENCH";
  setUpGame(state);

  EXPECT_EQ(state.currentRoom, livingRoom);
  EXPECT_EQ(state.kidBusy, 0);
  EXPECT_EQ(state.escapadeCount, 0);
  EXPECT_EQ(state.exits, mapData);
  EXPECT_EQ(state.roomObject[bathroom], "");
  EXPECT_EQ(state.roomObject[attic], "key");
  for (int slot : inventorySlotNumbers()) EXPECT_EQ(state.inventory[slot], "") << slot;
  EXPECT_EQ(state.doorLocked[livingRoom], lockedMarker);
  EXPECT_EQ(state.commandLine, "");
  // The count catches an object lost or left over in a room not looked at above.
  int objects = 0;
  for (int room : roomNumbers()) objects += state.roomObject[room].empty() ? 0 : 1;
  EXPECT_EQ(objects, 7);
}

TEST(NumberedArray, ANumberOutsideTheArrayThrowsInsteadOfReachingBesideIt) {
  GameState state;
  EXPECT_THROW(state.inventory[inventorySlots + 1], std::out_of_range);
  EXPECT_THROW(state.inventory[-1], std::out_of_range);
  EXPECT_THROW(state.exits[roomCount + 1], std::out_of_range);
  // The highest slot number is itself valid, since slots count from 1.
  EXPECT_NO_THROW(state.inventory[inventorySlots]);
}
