// GET takes whatever lies in the room; DROP puts down the carried object the
// line names, after its refusals in their order.

#include <map>

#include "interpreter/command_line.h"
#include "interpreter/house_commands.h"
#include "objects/objects.h"
#include "tests/support/expected_lines.h"
#include "tests/support/game_fixture.h"
#include "words/upper_case.h"

namespace {

using Carried = std::map<int, std::string>;  // inventory slot -> name

// Fixture that calls takeObject and dropObject directly, with no turn loop between. A test fills
// the inventory with carry, puts an upper-cased line in state.commandLine, makes the call and
// reads the inventory back with carried. The table tests run setUpGame and build a new Console for
// each case, so neither state nor printed lines leak from one case into the next. The last two
// tests keep one state and the fixture's console throughout, because they check a sequence.
class Objects : public GameTest {
 protected:
  // Writes only the slots named and leaves the others as they were, so a looping test must call
  // setUpGame first.
  void carry(const Carried& carried) {
    for (const auto& [slot, name] : carried) state.inventory[slot] = name;
  }
  // Leaves empty slots out, so comparing with a Carried also proves that the slots it does not
  // list are empty.
  Carried carried() const {
    Carried now;
    for (int slot : inventorySlotNumbers()) {
      if (!state.inventory[slot].empty()) now[slot] = state.inventory[slot];
    }
    return now;
  }
  ResumePoint take(std::string_view typed) {
    state.commandLine = upperCase(typed);
    return takeObject(state, console);
  }
  ResumePoint drop(std::string_view typed) {
    state.commandLine = upperCase(typed);
    return dropObject(state, console);
  }
};

// Gives each slot a different name, slot 1 "thing b" for instance, so an object moved or
// overwritten in a full inventory would show.
Carried tenThings() {
  Carried full;
  for (int slot : inventorySlotNumbers()) full[slot] = "thing " + std::string(1, char('a' + slot));
  return full;
}

// One GET: the inventory before and after, the lines printed, and what the room holds afterwards,
// "" meaning nothing.
struct TakeCase {
  const char* name;
  RoomId room;
  Carried before;
  std::vector<std::string> reply;
  Carried after;
  std::string lyingAfter;
};

// What lies in each room comes from setUpGame, not from the table. In the stairway case slots 1
// and 3 are taken, so the plate must go into slot 2 and not after the cigar in slot 4.
const TakeCase takeCases[] = {
    {"whatever is named", garage, {}, {expected::wrenchTaken}, {{1, "wrench"}}, ""},
    {"nothing lies here, even naming what is carried",
     foyer,
     {{1, "key"}},
     {"I see no such thing here!"},
     {{1, "key"}},
     ""},
    {"lowest free slot",
     stairway,
     {{1, "key"}, {3, "cigar"}},
     {expected::metalPlateTaken},
     {{1, "key"}, {2, "metal plate"}, {3, "cigar"}},
     ""},
    {"ten slots full",
     livingRoom,
     tenThings(),
     {"Your load is too heavy. Drop something first."},
     tenThings(),
     "spray can"},
};

TEST_F(Objects, TakeMovesTheRoomsObjectIntoTheFirstFreeSlot) {
  for (const TakeCase& c : takeCases) {
    setUpGame(state);
    state.currentRoom = c.room;
    carry(c.before);
    ScriptedHost machine;
    Console quiet(machine, std::make_unique<ScriptedRandom>());
    // XYZZY names no object, so a successful take shows that the noun plays no part in GET.
    state.commandLine = "GET XYZZY";
    EXPECT_EQ(takeObject(state, quiet), ResumePoint::promptPoint) << c.name;
    EXPECT_EQ(printedOn(quiet), c.reply) << c.name;
    EXPECT_EQ(carried(), c.after) << c.name;
    // A refused take must leave the object lying; a successful one must empty the room, or the
    // object would exist twice.
    EXPECT_EQ(state.roomObject[c.room], c.lyingAfter) << c.name;
  }
}

struct Refusal {
  const char* name;
  RoomId room;
  Carried before;
  const char* line;
  std::string reply;
};

// Several rows would fail more than one check, and the reply shows which check comes first:
// something lying in the room, then "in" or "on", then the search of the inventory. "drop key on
// floor" in the kitchen gets the leg of lamb reply, while "Drop It On Me" with empty hands gets
// the preposition reply.
const Refusal refusals[] = {
    {"occupied room, nothing carried", livingRoom, {}, "drop key", expected::sprayCanInTheWay},
    {"occupied room, carried object", livingRoom, {{1, "key"}}, "drop key", expected::sprayCanInTheWay},
    {"occupied room before prepositions",
     kitchen,
     {{1, "key"}},
     "drop key on floor",
     "No! No! You'll break the leg of lamb lying here!!"},
    {"on",
     basement,
     {{1, "key"}},
     "drop key on floor",
     "Please avoid 'in' or 'on' with DROP. Try PUT or PLACE instead."},
    {"in",
     foyer,
     {{1, "key"}},
     "DROP KEY IN BOX",
     "Please avoid 'in' or 'on' with DROP. Try PUT or PLACE instead."},
    {"on with nothing carried",
     foyer,
     {},
     "Drop It On Me",
     "Please avoid 'in' or 'on' with DROP. Try PUT or PLACE instead."},
    {"on at the end is part of the noun", basement, {{1, "key"}}, "drop key on", expected::notCarried},
    {"not carried", basement, {{1, "key"}}, "drop cigar", expected::notCarried},
    {"nothing carried", basement, {}, "drop key", expected::notCarried},
};

TEST_F(Objects, DropRefusesInOrderAndChangesNothing) {
  for (const Refusal& c : refusals) {
    setUpGame(state);
    state.currentRoom = c.room;
    carry(c.before);
    // Copied before the call, since some of these rooms hold an object and others hold none;
    // either way it must be unchanged.
    const std::string lying = state.roomObject[c.room];
    ScriptedHost machine;
    Console quiet(machine, std::make_unique<ScriptedRandom>());
    state.commandLine = upperCase(c.line);
    EXPECT_EQ(dropObject(state, quiet), ResumePoint::promptPoint) << c.name;
    EXPECT_EQ(printedOn(quiet), std::vector<std::string>{c.reply}) << c.name;
    EXPECT_EQ(carried(), c.before) << c.name;
    EXPECT_EQ(state.roomObject[c.room], lying) << c.name;
  }
}

// The object that the line should drop, spelt as in the inventory; an empty string stands for the
// refusal.
struct NounCase {
  const char* line;
  const char* drops;  // "" when nothing matches
};

// The noun is whatever follows the first five characters, and it must equal a whole name.
// "drop5key" leaves "key" and matches, "dropkey" leaves "ey", and "drop  key" leaves " key" with
// its second blank, so those two fail. Punctuation is free as the fifth character but not inside
// the name.
const NounCase nounCases[] = {
    {"drop key", "key"},
    {"DROP KEY", "key"},
    {"dRoP kEy", "key"},
    {"drop-key", "key"},
    {"drop.key", "key"},
    {"drop5key", "key"},
    {"dropkey", ""},
    {"drop key now", ""},
    {"drop  key", ""},
    {"drop key ", ""},
    {"drop k3y", ""},
    {"drop key.", ""},
    {"drop ke", ""},
    {"drop keys", ""},
    {"drop leg of lamb", "leg of lamb"},
    {"DROP LEG OF LAMB", "leg of lamb"},
    {"Drop Leg Of Lamb", "leg of lamb"},
    {"drop leg  of lamb", ""},
    {"drop spray can", "spray can"},
    {"drop spray-can", ""},
    {"drop spray'can", ""},
};

// All three objects are carried for each line, so a noun cut in the wrong place could also drop
// the wrong one.
TEST_F(Objects, DropCutsTheNounAfterFiveCharactersAndLowersIt) {
  const Carried before = {{1, "key"}, {4, "leg of lamb"}, {7, "spray can"}};
  for (const NounCase& c : nounCases) {
    setUpGame(state);
    state.currentRoom = basement;
    carry(before);
    ScriptedHost machine;
    Console quiet(machine, std::make_unique<ScriptedRandom>());
    state.commandLine = upperCase(c.line);
    EXPECT_EQ(dropObject(state, quiet), ResumePoint::promptPoint) << c.line;

    Carried after = before;
    std::vector<std::string> reply = {expected::notCarried};
    if (*c.drops != '\0') {
      // The names in `before` differ, so one entry goes and the others keep their slots: dropping
      // from slot 4 must leave a gap, not shift slot 7 down.
      std::erase_if(after, [&](const auto& entry) { return entry.second == c.drops; });
      reply = {std::string("Klunk. ") + c.drops + " dropped."};
    }
    EXPECT_EQ(printedOn(quiet), reply) << c.line;
    EXPECT_EQ(carried(), after) << c.line;
    // Works for both outcomes: the basement starts empty, so after a refusal it must still equal
    // "".
    EXPECT_EQ(state.roomObject[basement], c.drops) << c.line;
  }
}

TEST_F(Objects, BytesFrom224UpInTheNounMatchNothing) {
  std::vector<std::string> lines;
  // The counter is an int because an eight-bit one would wrap after 255 and the loop would not
  // end.
  for (int byte = 224; byte <= 255; ++byte) {
    lines.push_back("DROP " + std::string(2, static_cast<char>(byte)));
    lines.push_back("DROP K" + std::string(1, static_cast<char>(byte)) + "Y");
    // Not even in place of the blank of a name.
    lines.push_back("DROP SPRAY" + std::string(1, static_cast<char>(byte)) + "CAN");
  }
  lines.push_back("drop \xA2\xA2");  // ó, upper-cased to code page 850's Ó at 0xE0
  for (const std::string& line : lines) {
    setUpGame(state);
    state.currentRoom = basement;
    // Both names are near misses for the lines above: K?Y differs from the key, and SPRAY?CAN from
    // the spray can, in one byte only.
    carry({{1, "key"}, {2, "spray can"}});
    ScriptedHost machine;
    Console quiet(machine, std::make_unique<ScriptedRandom>());
    state.commandLine = upperCase(line);
    EXPECT_EQ(dropObject(state, quiet), ResumePoint::promptPoint);
    EXPECT_EQ(printedOn(quiet), std::vector<std::string>{expected::notCarried}) << line;
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(carried(), (Carried{{1, "key"}, {2, "spray can"}}));
  }
}

TEST_F(Objects, ADroppedObjectLiesInTheRoomAndATakenOneFillsTheGap) {
  state.currentRoom = basement;
  // The cigar leaves slot 2 and returns to it, the key then leaves slot 1, and the lamb from the
  // kitchen fills that slot. The inventory must therefore list lamb, cigar, wrench, which is slot
  // order and not the order of taking.
  carry({{1, "key"}, {2, "cigar"}, {3, "wrench"}});

  drop("drop cigar");
  describeRoom(state, console);
  drop("drop key");  // refused: the cigar lies here now
  take("get cigar");
  drop("drop key");
  state.currentRoom = kitchen;
  take("get leg of lamb");
  showInventory(state, console);

  EXPECT_EQ(printed(), concat({{"Klunk. cigar dropped."},
                               expected::room[basement],
                               {"There is a cigar here.", "No! No! You'll break the cigar lying here!!",
                                "Ok, cigar: taken.", "Klunk. key dropped.", expected::legOfLambTaken,
                                expected::carrying, "A leg of lamb", "A cigar", "A wrench"}}));
  EXPECT_EQ(state.roomObject[basement], "key");
}

TEST_F(Objects, OnlyASuccessfulDropIsShownToTheRemedies) {
  // The lion of the fifth escapade waits in the Kid's Bedroom for the lamb.
  state.currentRoom = kidsBedroom;
  // Sets up an escapade in progress with its remedy already lying in the room, so that one wrongly
  // timed look at the room would clear kidBusy.
  state.escapadeCount = Escapade::kidWithLion;
  state.kidBusy = 1;
  state.roomObject[kidsBedroom] = "leg of lamb";
  carry({{1, "key"}});

  drop("drop key");  // refused: a remedy shown the lamb now would end the escapade
  EXPECT_EQ(state.kidBusy, 1);

  take("get leg of lamb");
  drop("drop leg of lamb");
  EXPECT_EQ(state.kidBusy, 0);
  EXPECT_EQ(state.roomObject[kidsBedroom], "") << "the lion took the lamb";
  drop("drop key");  // accepted: nothing lies here any more

  std::vector<std::string> lines = printed();
  // Stops the test here if the count is wrong, since the checks below index as far as lines[6].
  // The remedy's text starts at lines[3], and the last drop's reply comes after it.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "No! No! You'll break the leg of lamb lying here!!");
  EXPECT_EQ(lines[1], expected::legOfLambTaken);
  EXPECT_EQ(lines[2], expected::legOfLambDropped) << "the drop is told before the remedy";
  EXPECT_EQ(lines[3], expected::lambRemedy[0]);
  EXPECT_EQ(lines[6], "Klunk. key dropped.");
}

}  // namespace
