#pragma once
// The house and the evening: the one record of everything that changes while
// the game runs. Every routine reads and writes its fields directly.

#include <array>
#include <cstdint>
#include <string>

#include "state/number_range.h"
#include "state/numbered_array.h"

using RoomId = std::int16_t;  // 1..12; 0 in an exit means "no exit that way"

inline constexpr RoomId basement = 1;
inline constexpr RoomId livingRoom = 2;
inline constexpr RoomId westHall = 3;
inline constexpr RoomId eastHall = 4;
inline constexpr RoomId kitchen = 5;
inline constexpr RoomId garage = 6;
inline constexpr RoomId stairway = 7;
inline constexpr RoomId kidsBedroom = 8;
inline constexpr RoomId foyer = 9;
inline constexpr RoomId bathroom = 10;
inline constexpr RoomId yard = 11;
inline constexpr RoomId attic = 12;
inline constexpr int roomCount = 12;

// The room numbers 1..12, in order.
constexpr NumberRange roomNumbers() { return {1, roomCount}; }

// The column order of mapData and of every ExitTable row.
enum class Direction { East, West, North, South, Up, Down };
inline constexpr int directionCount = 6;

// Indexed [room][direction]; row 0 is unused so that room numbers index directly.
using ExitTable = NumberedArray<std::array<RoomId, directionCount>, roomCount + 1>;

constexpr std::size_t columnOf(Direction direction) { return static_cast<std::size_t>(direction); }

// The house's exits, row k for room k, in Direction order.
extern const ExitTable mapData;

inline constexpr int inventorySlots = 10;

// The slot numbers 1..10, in the order every search of the inventory takes.
constexpr NumberRange inventorySlotNumbers() { return {1, inventorySlots}; }

// The evening's escapades in the order they come, numbered as escapadeCount
// counts them: six mischiefs of the kid, each ended by its remedy, and then
// the parents' return, which ends the game. Written Escapade::name.
enum Escapade : std::int16_t {
  kidInMicrowave = 1,
  kidDrivingCar = 2,
  kidInToilet = 3,
  kidWithBees = 4,
  kidWithLion = 5,
  kidWithBum = 6,
  parentsReturn = 7,
};
inline constexpr int mischiefCount = Escapade::kidWithBum;  // escapades the kid gets up to

// The marker a locked door leaves in doorLocked.
inline constexpr const char* lockedMarker = "DOR";

struct GameState {
  std::string blockedMessage;
  RoomId currentRoom = 0;
  std::int16_t kidBusy = 0;        // 1 while escapade escapadeCount is unremedied
  std::int16_t escapadeCount = 0;  // escapades started; Escapade::parentsReturn ends the game
  ExitTable exits{};
  NumberedArray<std::string, roomCount + 1> roomObject;      // [1..12]; "" = nothing lies there
  NumberedArray<std::string, inventorySlots + 1> inventory;  // [1..10]; "" = free slot
  NumberedArray<std::string, roomCount + 1> doorLocked;      // [1..12]; "DOR" while locked
  std::string commandLine;                                   // the last line read, upper-cased
};

// The set-up steps, run by the start-up sequence in this order (with the
// keyboard drained between the first and the second).
void setUpNumbers(GameState& state);  // blockedMessage, currentRoom, kidBusy, escapadeCount
void setUpExits(GameState& state);    // mapData into exits
void setUpObjects(GameState& state);  // the seven objects in their rooms; inventory and commandLine empty
void setUpDoor(GameState& state);     // the Living Room's door locked

// All four steps at once, for tests that start from the beginning of play.
void setUpGame(GameState& state);
