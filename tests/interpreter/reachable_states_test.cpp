// Every state the house can reach, found by a breadth-first search that
// drives the real command handlers and look point, checked for the rules that
// must hold in each, and checked that the parents' return stays reachable
// from all of them: no sequence of commands can leave the player stuck.
//
// A state is the player's room, where each object is (a room, carried or used
// up), the door, escapadeCount and kidBusy. Which slot a carried object sits
// in is left out: every search of the inventory finds an object wherever it
// sits, so the slot changes no outcome. The house lets any object lie in any
// room, which makes some hundreds of millions of states; the search lets at
// most one object lie away from the room it started in (the others lie where
// they began, are carried or are used up). That holds every remedy, each of
// which needs only its own object put down in its room, and every way of
// blocking a room with a stray object.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "console/console.h"
#include "console/terminated.h"
#include "interpreter/command_line.h"
#include "interpreter/turn_loop.h"
#include "state/game_state.h"
#include "tests/support/expected_lines.h"
#include "tests/support/scripted_host.h"

namespace {

// Packs each state into a 64-bit key, rebuilds a GameState from it, runs the command lines on
// copies and turns the results back into keys. Conversion back checks the rules for a single
// state, and a second check compares the states before and after the step. New keys join the list
// being worked through, while edges and endings are recorded by index. Once run() has finished,
// strandedStates() walks those edges backwards from the endings to find states that cannot reach
// one.
constexpr std::size_t objectCount = 7;
// An object's position here is its number throughout: startRoom, Abstract::where and the places
// count all use the same order. The names are compared whole with those in the game state.
constexpr std::array<std::string_view, objectCount> objectNames = {
    "spray can", "key", "metal plate", "wrench", "leg of lamb", "cigar", "tricycle"};
constexpr std::array<RoomId, objectCount> startRoom = {livingRoom, attic, stairway, garage,
                                                       kitchen,    yard,  westHall};
// Zero is also what a value-initialised where array holds, so an object that abstractOf finds
// nowhere counts as used up without further work. Both this and carried, 13, fit the four bits
// that encode gives each object.
constexpr std::uint8_t usedUp = 0;  // where: 1..12 a room
constexpr std::uint8_t carried = 13;
// Counts only objects lying in a room other than their first; carried and used-up ones are free.
constexpr int strayObjectsAllowed = 1;

// Holds just what tells two states apart for the search. Anything else in GameState must either
// stay constant, which abstractOf checks for the map and the blocked message, or make no
// difference to the outcome.
struct Abstract {
  RoomId room = livingRoom;
  bool doorOpen = false;
  int count = 0;
  int busy = 0;
  std::array<std::uint8_t, objectCount> where{};
};

// From the top: room, 1 bit for the door, 3 for count, 1 for busy, then 4 for each object, so 33
// bits lie below the room. The spray can takes bits 24 to 27 and the tricycle bits 0 to 3. A value
// too wide for its field would spill into its neighbour, so the ranges have to be checked by
// abstractOf first.
std::uint64_t encode(const Abstract& s) {
  std::uint64_t key = static_cast<std::uint64_t>(s.room);
  key = key << 1 | (s.doorOpen ? 1 : 0);
  key = key << 3 | static_cast<std::uint64_t>(s.count);
  key = key << 1 | static_cast<std::uint64_t>(s.busy);
  for (std::uint8_t w : s.where) key = key << 4 | w;
  return key;
}

// Takes the fields off the low end, in the reverse of encode's order; a change to one function
// needs the same change in the other.
Abstract decode(std::uint64_t key) {
  Abstract s;
  // The test comes before the decrement, so the unsigned index runs from 6 to 0 and stops without
  // wrapping.
  for (std::size_t i = objectCount; i-- > 0;) {
    s.where[i] = static_cast<std::uint8_t>(key & 15);
    key >>= 4;
  }
  s.busy = static_cast<int>(key & 1);
  key >>= 1;
  s.count = static_cast<int>(key & 7);
  key >>= 3;
  s.doorOpen = (key & 1) != 0;
  key >>= 1;
  s.room = static_cast<RoomId>(key);
  return s;
}

// Carried objects fill the slots from 1 up in objectNames order, whatever slots they had before.
// With only the key and the cigar carried, the key gets slot 1 and the cigar slot 2.
GameState concrete(const Abstract& s) {
  GameState state;
  setUpGame(state);
  // setUpGame has put the objects in their first rooms. Left there, a carried or moved object
  // would exist twice.
  for (auto& slot : state.roomObject) slot.clear();
  state.currentRoom = s.room;
  state.escapadeCount = static_cast<std::int16_t>(s.count);
  state.kidBusy = static_cast<std::int16_t>(s.busy);
  if (s.doorOpen) state.doorLocked[livingRoom].clear();
  int slot = 1;
  for (std::size_t i = 0; i < objectCount; ++i) {
    if (s.where[i] == carried)
      state.inventory[slot++] = objectNames[i];
    else if (s.where[i] != usedUp)
      state.roomObject[s.where[i]] = objectNames[i];
  }
  return state;
}

// Which objects the remedies so far have used up, by the evening's progress.
bool shouldBeUsedUp(std::size_t object, int count, int busy) {
  // An escapade is remedied once a later one has begun, or while it is the latest and the kid is
  // no longer busy. At (2, 1) the plate is gone but the tricycle is not; at (2, 0) both are.
  auto remedied = [&](int escapade) { return count > escapade || (count == escapade && busy == 0); };
  const std::string_view name = objectNames[object];
  if (name == "metal plate") return remedied(1);
  if (name == "tricycle") return remedied(2);
  if (name == "leg of lamb") return remedied(5);
  if (name == "cigar") return remedied(6);
  // The spray can, the key and the wrench outlast their use, so they must be found somewhere in
  // each state.
  return false;
}

int strayObjects(const Abstract& s) {
  int stray = 0;
  for (std::size_t i = 0; i < objectCount; ++i)
    if (s.where[i] != usedUp && s.where[i] != carried && s.where[i] != startRoom[i]) ++stray;
  return stray;
}

// Counts each problem but keeps the text of the first 20 only, since one broken rule can show up
// in a great many states.
class Problems {
 public:
  void add(const std::string& what) {
    ++count_;
    if (found_.size() < 20) found_.push_back(what);
  }
  int count() const { return count_; }
  std::string report() const {
    std::ostringstream out;
    for (const auto& f : found_) out << f << "\n";
    return out.str();
  }

 private:
  int count_ = 0;
  std::vector<std::string> found_;
};

std::string describe(const GameState& state) {
  std::ostringstream out;
  out << "room " << state.currentRoom << ", (" << state.escapadeCount << ", " << state.kidBusy << "), door \""
      << state.doorLocked[livingRoom] << "\", rooms:";
  for (int room : roomNumbers())
    if (!state.roomObject[room].empty()) out << " " << room << "=" << state.roomObject[room];
  out << ", carried:";
  for (int slot : inventorySlotNumbers())
    if (!state.inventory[slot].empty()) out << " " << slot << "=" << state.inventory[slot];
  return out.str();
}

// The state's abstraction, after checking every rule a single state must keep.
std::optional<Abstract> abstractOf(const GameState& state, Problems& problems) {
  // Returning nullopt lets a caller write "return fail(...)": the first broken rule is recorded
  // and the state is given up, so it is never encoded.
  auto fail = [&](const std::string& what) {
    problems.add(what + " in " + describe(state));
    return std::nullopt;
  };
  if (state.currentRoom < 1 || state.currentRoom > roomCount) return fail("currentRoom out of the house");
  // Neither is part of Abstract. If a command changed them, the change would be lost in the key
  // and the search would go on from a different state.
  if (state.exits != mapData || state.blockedMessage != expected::blocked) return fail("the house changed");
  if (!state.roomObject[0].empty() || !state.inventory[0].empty()) return fail("an object in an unused slot");
  for (int room : roomNumbers()) {
    const bool marked = !state.doorLocked[room].empty();
    if (marked && (room != livingRoom || state.doorLocked[room] != lockedMarker))
      return fail("a stray door marker");
  }
  if (state.kidBusy != 0 && state.kidBusy != 1) return fail("kidBusy neither 0 nor 1");
  if (state.escapadeCount < 0 || state.escapadeCount > mischiefCount)
    return fail("escapadeCount out of play");
  if (state.kidBusy == 1 && state.escapadeCount < 1) return fail("busy with no escapade");

  Abstract s;
  s.room = state.currentRoom;
  s.doorOpen = state.doorLocked[livingRoom].empty();
  s.count = state.escapadeCount;
  s.busy = state.kidBusy;
  // The where array keeps only the last place found, so a duplicate shows up only by counting
  // sightings.
  std::array<int, objectCount> places{};
  std::size_t slotsUsed = 0;
  auto place = [&](const std::string& name, std::uint8_t where) -> bool {
    for (std::size_t i = 0; i < objectCount; ++i) {
      if (name == objectNames[i]) {
        ++places[i];
        s.where[i] = where;
        return true;
      }
    }
    return false;
  };
  for (int room : roomNumbers())
    if (!state.roomObject[room].empty() && !place(state.roomObject[room], static_cast<std::uint8_t>(room)))
      return fail("an unknown object \"" + state.roomObject[room] + "\"");
  for (int slot : inventorySlotNumbers()) {
    if (state.inventory[slot].empty()) continue;
    ++slotsUsed;
    if (!place(state.inventory[slot], carried))
      return fail("an unknown object \"" + state.inventory[slot] + "\"");
  }
  if (slotsUsed > objectCount) return fail("more than seven slots used");
  for (std::size_t i = 0; i < objectCount; ++i) {
    if (places[i] > 1) return fail(std::string(objectNames[i]) + " in two places");
    // Works both ways: an object may not vanish before its remedy nor turn up after it. At (1, 1)
    // the metal plate must still exist; at (1, 0) it must be gone.
    if ((places[i] == 0) != shouldBeUsedUp(i, s.count, s.busy))
      return fail(std::string(objectNames[i]) +
                  (places[i] == 0 ? " gone before its remedy" : " back after its remedy"));
  }
  // An object lying in the Basement counts too, because none starts there and the player must have
  // carried it in.
  const bool basementReached = s.room == basement || !state.roomObject[basement].empty();
  if (basementReached && !s.doorOpen) return fail("the Basement reached through a locked door");
  return s;
}

// The rules a step from one state to the next must keep.
void checkStep(const Abstract& from, const Abstract& to, const std::string& line, Problems& problems) {
  // Unlike the one in abstractOf, this does not end the check, so one step can report several
  // broken rules.
  auto fail = [&](const std::string& what) {
    std::ostringstream where;
    where << what << " after \"" << line << "\" at (" << from.count << ", " << from.busy << ") in room "
          << from.room;
    problems.add(where.str());
  };
  if (to.count < from.count) fail("escapadeCount fell");
  // Only a step such as (1, 0) to (2, 1) may raise the count. From (1, 1) the kid is still busy,
  // and arriving at (2, 0) would skip the escapade's busy stage.
  if (to.count > from.count && (to.count != from.count + 1 || from.busy != 0 || to.busy != 1))
    fail("an escapade started out of turn");
  if (to.count == from.count && to.busy > from.busy) fail("the kid got busy with no new escapade");
  if (from.doorOpen && !to.doorOpen) fail("the door locked again");
  for (std::size_t i = 0; i < objectCount; ++i)
    if (from.where[i] == usedUp && to.where[i] != usedUp) fail(std::string(objectNames[i]) + " came back");
}

// The command lines that can change the state.
const std::vector<std::string> commandLines = {
    "E",
    "W",
    "N",
    "S",
    "U",
    "D",
    "L",
    "GET IT",
    "DROP SPRAY CAN",
    "DROP KEY",
    "DROP METAL PLATE",
    "DROP WRENCH",
    "DROP LEG OF LAMB",
    "DROP CIGAR",
    "DROP TRICYCLE",
    "PUT PLATE",
    "FIX WRENCH",
    "OPEN WRENCH",
    "SPRAY",
    "OPEN",
    "UNLOCK",
};

// A state's index is its position in keys_, and edges_ and goals_ refer to states by that index.
// keys_ is also the queue: entries before the one being expanded are done, those after it wait.
class HouseSearch {
 public:
  // The console owns the generator; random_ is a plain pointer kept for pushing draws and reading
  // the count. host_ and random_ must stay declared before console_, whose initialiser uses both.
  HouseSearch() : random_(new ScriptedRandom()), console_(host_, std::unique_ptr<RandomSequence>(random_)) {}

  void run() {
    GameState start;
    setUpGame(start);
    const std::optional<Abstract> first = abstractOf(start, problems);
    ASSERT_TRUE(first.has_value()) << problems.report();
    indexOf(encode(*first));
    // expand() appends to keys_, so the size is read afresh each round and the loop ends when no
    // new state turns up.
    for (std::uint32_t next = 0; next < keys_.size(); ++next) expand(next);
  }

  // How many states cannot reach the parents' return; reports a few.
  std::size_t strandedStates(std::string& sample) const {
    // Groups the edges by target in one flat array: count them, then add the counts up into
    // starting positions. With three states and edges 0 to 2 and 1 to 2, firstEdge becomes 0, 0,
    // 0, 2, so state 2 has its predecessors at positions 0 and 1.
    std::vector<std::uint32_t> firstEdge(keys_.size() + 1, 0);
    for (const auto& [from, to] : edges_) ++firstEdge[to + 1];
    for (std::size_t i = 1; i < firstEdge.size(); ++i) firstEdge[i] += firstEdge[i - 1];
    std::vector<std::uint32_t> predecessors(edges_.size());
    // A moving copy of the starting positions; firstEdge itself must stay unchanged for the search
    // below.
    std::vector<std::uint32_t> filled(firstEdge.begin(), firstEdge.end() - 1);
    for (const auto& [from, to] : edges_) predecessors[filled[to]++] = from;

    // Set when a state is queued, not when it is taken out, so none is queued twice even though
    // goals_ can name the same state several times.
    std::vector<bool> canFinish(keys_.size(), false);
    std::deque<std::uint32_t> queue;
    for (std::uint32_t goal : goals_)
      if (!canFinish[goal]) canFinish[goal] = true, queue.push_back(goal);
    while (!queue.empty()) {
      const std::uint32_t state = queue.front();
      queue.pop_front();
      for (std::uint32_t e = firstEdge[state]; e < firstEdge[state + 1]; ++e) {
        const std::uint32_t before = predecessors[e];
        if (!canFinish[before]) canFinish[before] = true, queue.push_back(before);
      }
    }
    std::size_t stranded = 0;
    for (std::uint32_t i = 0; i < keys_.size(); ++i) {
      if (canFinish[i]) continue;
      if (stranded++ < 5) sample += describe(concrete(decode(keys_[i]))) + "\n";
    }
    return stranded;
  }

  std::size_t states() const { return keys_.size(); }
  // Counts one edge per command and draw, so two ways between the same two states count twice.
  std::size_t steps() const { return edges_.size(); }
  std::size_t goals() const { return goals_.size(); }
  std::size_t pruned() const { return pruned_; }
  Problems problems;

 private:
  std::uint32_t indexOf(std::uint64_t key) {
    // The size before the push is the position the new key will take. For a key already known the
    // map keeps its old index.
    const auto [it, inserted] = index_.try_emplace(key, static_cast<std::uint32_t>(keys_.size()));
    if (inserted) keys_.push_back(key);
    return it->second;
  }

  void expand(std::uint32_t stateIndex) {
    const Abstract from = decode(keys_[stateIndex]);
    const GameState base = concrete(from);
    for (const std::string& line : commandLines) {
      GameState state = base;
      state.commandLine = line;
      console_.moveCursor(1, 1);  // what is printed is not read: spare the screen its scrolling
      const ResumePoint next = dispatchCommand(state, console_);
      if (next == ResumePoint::promptPoint) {
        arrive(stateIndex, from, state, line);
        continue;
      }
      // Both outcomes of the roll are followed, each on its own copy, because the look point
      // changes the state it is given.
      for (double draw : {ScriptedRandom::miss, ScriptedRandom::hit}) {
        GameState looked = state;
        lookPoint(stateIndex, from, looked, line, draw);
      }
    }
  }

  void lookPoint(std::uint32_t stateIndex, const Abstract& from, GameState& state, const std::string& line,
                 double draw) {
    // Only a hit after the last escapade has been remedied ends the evening. The Enter for the
    // final prompt has to be waiting before the look point runs, and is typed in this case alone
    // so that no key is left for a later state.
    const bool homecoming =
        draw == ScriptedRandom::hit && state.escapadeCount == Escapade::kidWithBum && state.kidBusy == 0;
    if (homecoming) host_.typeLine("");
    random_->push(draw);
    const int drawnBefore = random_->drawn;
    try {
      runLookPoint(state, console_);
    } catch (const Terminated& end) {
      if (!homecoming || end.status != 0)
        problems.add("the program ended after \"" + line + "\" in " + describe(state));
      if (host_.waitingPromptedKeys() != 0) problems.add("the final prompt was not read");
      // The ending has no state of its own; the state the command started from is marked as one
      // step away from it.
      goals_.push_back(stateIndex);
      return;
    }
    if (random_->drawn != drawnBefore + 1) problems.add("a look point drew other than once");
    if (homecoming) {
      problems.add("the last hit did not bring the parents home, in " + describe(state));
      return;
    }
    arrive(stateIndex, from, state, line + " + look");
  }

  void arrive(std::uint32_t stateIndex, const Abstract& from, const GameState& state,
              const std::string& line) {
    // The rules are checked before the stray count, so a state that is then left out has still
    // been tested.
    const std::optional<Abstract> to = abstractOf(state, problems);
    if (!to) return;
    checkStep(from, *to, line, problems);
    if (strayObjects(*to) > strayObjectsAllowed) {
      ++pruned_;
      return;
    }
    const std::uint32_t toIndex = indexOf(encode(*to));
    // A step back to the same state cannot help anyone reach the ending, so it is not stored.
    if (toIndex != stateIndex) edges_.emplace_back(stateIndex, toIndex);
  }

  ScriptedHost host_;
  ScriptedRandom* random_;
  Console console_;
  std::unordered_map<std::uint64_t, std::uint32_t> index_;
  std::vector<std::uint64_t> keys_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> edges_;
  std::vector<std::uint32_t> goals_;
  std::size_t pruned_ = 0;
};

TEST(ReachableStates, EveryStateKeepsTheRulesAndCanStillReachTheParentsReturn) {
  HouseSearch search;
  search.run();
  std::cout << "reachable states: " << search.states() << ", steps between them: " << search.steps()
            << ", steps into the parents' return: " << search.goals()
            << ", steps left out (a second stray object): " << search.pruned() << std::endl;
  ::testing::Test::RecordProperty("reachableStates", static_cast<int>(search.states()));
  EXPECT_EQ(search.problems.count(), 0) << search.problems.report();
  // Without an ending the backward search would have nowhere to start from.
  EXPECT_GT(search.goals(), 0u);
  std::string sample;
  EXPECT_EQ(search.strandedStates(sample), 0u) << "states from which the evening cannot end:\n" << sample;
}

}  // namespace
