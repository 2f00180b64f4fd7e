// The six remedies: what ends each escapade, every refusal on the way, and
// what each one uses up or leaves.

#include "escapades/remedies.h"
#include "tests/support/expected_lines.h"
#include "tests/support/game_fixture.h"

namespace {

using RemedyTest = GameTest;

// The reply to a command that no remedy claims; the tables use it to tell such a command from one
// that a remedy refuses in its own words.
const Lines randomReply = {expected::firstRandomReply};

// A refusal: the state in which a line is typed and the one-line reply.
struct Refusal {
  const char* what;
  RoomId room;
  // The latest escapade's number and whether it still goes on: (3, 1) is during the toilet, (3, 0)
  // after its remedy.
  int count, busy;
  bool carriesTool;
  const char* line;
  Lines reply;
};

// Each case starts from the house as set up, the evening at (count, busy),
// the player in the room and the remedy's object carried or where it began.
class RemedyRefusalTest : public RemedyTest {
 protected:
  void runTable(std::string_view object, const std::vector<Refusal>& cases) {
    for (const Refusal& c : cases) {
      SCOPED_TRACE(c.what);
      setUpGame(state);
      state.doorLocked[livingRoom].clear();
      standIn(c.room);
      setEscapade(c.count, c.busy);
      if (c.carriesTool) carry(object);
      // Taken after all the setting up, so that the cleared lock and the carried object count as
      // part of the house the refusal must preserve.
      const GameState before = state;
      EXPECT_EQ(command(c.line), c.reply);
      GameState after = state;
      // Typing a line changes commandLine even when the command is refused, so that one field is
      // put back in a copy and everything else must match exactly.
      after.commandLine = before.commandLine;
      EXPECT_TRUE(sameState(after, before)) << "a refusal must leave the house as it was";
    }
  }
};

TEST_F(RemedyRefusalTest, TheMicrowaveRefusesInThisOrder) {
  runTable(
      "metal plate",
      {
          {"outside the Kitchen", garage, 1, 1, true, "PUT PLATE", randomReply},
          {"in the West Hall", westHall, 1, 1, true, "INSERT PLATE", randomReply},
          {"before any escapade", kitchen, 0, 0, true, "PUT PLATE", {"The oven must be turned on first."}},
          {"before any escapade, any words",
           kitchen,
           0,
           0,
           false,
           "PLACE MY HAT",
           {"The oven must be turned on first."}},
          {"after the remedy, with PLATE",
           kitchen,
           1,
           0,
           true,
           "PUT PLATE",
           {"I see no reason to do that just now."}},
          {"after the remedy, without PLATE", kitchen, 1, 0, true, "PUT KEY", {"It doesn't fit."}},
          {"during the car", kitchen, 2, 1, true, "PUT PLATE", {"I see no reason to do that just now."}},
          {"during the car, any words",
           kitchen,
           2,
           1,
           true,
           "INSERT COIN",
           {"I see no reason to do that just now."}},
          {"late in the evening", kitchen, 6, 0, true, "PUT PLATE", {"I see no reason to do that just now."}},
          {"in progress, without PLATE", kitchen, 1, 1, true, "PUT KEY IN MICROWAVE", {"It doesn't fit."}},
          {"in progress, plate not carried",
           kitchen,
           1,
           1,
           false,
           "PUT PLATE",
           {"You don't have anything that fits."}},
      });
}

// Outside the Basement at (3, 1) the pipe claims none of these verbs. There the word WRENCH is
// required before the inventory matters: FIX PIPE with the wrench in hand is still told to use a
// tool, and naming a wrench that is not carried gets noWrench. OPEN and UNLOCK follow the same two
// steps.
TEST_F(RemedyRefusalTest, ThePipeRefusesInThisOrder) {
  runTable("wrench",
           {
               {"in the Bathroom, where the scene shows", bathroom, 3, 1, true, "FIX PIPE WITH WRENCH",
                randomReply},
               {"before the toilet", basement, 2, 1, true, "FIX PIPE WITH WRENCH", randomReply},
               {"after the toilet", basement, 3, 0, true, "REPAIR WRENCH", randomReply},
               {"during the bees", basement, 4, 1, true, "FIX WRENCH", randomReply},
               {"no tool named", basement, 3, 1, true, "FIX PIPE", {"You should use a tool."}},
               {"no wrench carried", basement, 3, 1, false, "FIX PIPE WITH WRENCH", {expected::noWrench}},
               {"OPEN without a tool", basement, 3, 1, true, "OPEN PIPE", {"You should use a tool."}},
               {"UNLOCK without the wrench", basement, 3, 1, false, "UNLOCK WRENCH", {expected::noWrench}},
               {"OPEN in the Basement outside the toilet", basement, 0, 0, true, "OPEN DOOR", randomReply},
               {"USE WRENCH is only a hint", basement, 3, 1, true, "USE WRENCH", {expected::toolHint}},
           });
}

// The states (3, 1), (4, 0) and (5, 1) surround the single one, (4, 1), in which the bees can be
// fought. Unlike the pipe, this remedy does not need its tool named: even USE KEY is answered by
// asking for something to spray.
TEST_F(RemedyRefusalTest, TheBeesRefuseInThisOrder) {
  runTable(
      "spray can",
      {
          {"outside the bedroom", foyer, 4, 1, true, "SPRAY BEES", randomReply},
          {"before the bees", kidsBedroom, 3, 1, true, "SPRAY BEES", randomReply},
          {"after the bees", kidsBedroom, 4, 0, true, "KILL BEES", randomReply},
          {"during the lion", kidsBedroom, 5, 1, true, "SPRAY LION", randomReply},
          {"no can carried", kidsBedroom, 4, 1, false, "SPRAY BEES", {"You need something you can spray."}},
          {"no can, another verb",
           kidsBedroom,
           4,
           1,
           false,
           "USE KEY",
           {"You need something you can spray."}},
      });
}

TEST_F(RemedyTest, ThePlateEndsTheMicrowaveAndIsUsedUp) {
  // PLATE may stand anywhere after the verb, with letters behind it or no blank before it, and
  // lower case works as well; a stricter word match would break PUT PLATES and PUTPLATE.
  const char* lines[] = {"PUT PLATE", "PLACE METAL PLATE IN MICROWAVE", "insert plate", "PUT PLATES",
                         "PUTPLATE"};
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    setUpGame(state);
    standIn(kitchen);
    setEscapade(1, 1);
    // The key goes in first and takes slot 1, so the check at the end of the loop notices a remedy
    // that clears the wrong slot.
    carry("key");
    carry("metal plate");
    EXPECT_EQ(command(line), expected::plateRemedy);
    EXPECT_EQ(state.kidBusy, 0);
    EXPECT_EQ(state.escapadeCount, 1);
    EXPECT_FALSE(existsAnywhere("metal plate"));
    EXPECT_EQ(state.inventory[1], "key");
  }
}

TEST_F(RemedyTest, ThePlateIsFoundInAnySlot) {
  standIn(kitchen);
  setEscapade(1, 1);
  // Slot 7 is written directly to show that the search covers more than the first slots. Such a
  // write takes nothing out of a room, so the stairway is emptied separately.
  state.inventory[7] = "metal plate";
  state.roomObject[stairway].clear();
  command("PUT PLATE");
  EXPECT_EQ(state.kidBusy, 0);
  EXPECT_EQ(state.inventory[7], "");
}

TEST_F(RemedyTest, TheWrenchOpensThePipeAndIsKept) {
  const char* lines[] = {"FIX PIPE WITH WRENCH", "REPAIR WRENCH", "OPEN PIPE WITH WRENCH",
                         "UNLOCK PIPE WITH WRENCH", "fix wrenches"};
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    setUpGame(state);
    state.doorLocked[livingRoom].clear();
    standIn(basement);
    setEscapade(3, 1);
    carry("wrench");
    EXPECT_EQ(command(line), expected::pipeRemedy);
    EXPECT_EQ(state.kidBusy, 0);
    EXPECT_TRUE(isCarried("wrench"));
    // The same line is typed again with the wrench still carried, so the changed busy flag alone
    // turns the remedy into the random reply.
    EXPECT_EQ(command(line), randomReply) << "once the kid is out, the pipe is just a pipe";
  }
}

TEST_F(RemedyTest, TheCanKillsTheBeesAndIsKept) {
  // The verb is matched by its first letters and the rest is ignored, so KILLJOY counts as KILL
  // and USELESS as USE, and a bare SPRAY is enough.
  const char* lines[] = {"SPRAY", "SPRAY BEES", "KILL", "USE KEY", "KILLJOY", "USELESS"};
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    setUpGame(state);
    standIn(kidsBedroom);
    setEscapade(4, 1);
    carry("spray can");
    EXPECT_EQ(command(line), expected::beeRemedy);
    EXPECT_EQ(state.kidBusy, 0);
    EXPECT_TRUE(isCarried("spray can"));
    EXPECT_EQ(command(line), randomReply);
  }
}

// Dropping an object: the remedy check after the drop message.
struct DropCase {
  const char* object;
  RoomId room;
  int count, busy;
  const Lines* remedy;  // nullptr: the object just lies there
};

// The first three rows are the full matches; the others miss in object, room, count or busy flag,
// and then the object must simply stay where it was dropped.
TEST_F(RemedyTest, ADropEndsAnEscapadeOnlyWithItsObjectInItsRoomWhileItGoesOn) {
  const DropCase cases[] = {
      {"tricycle", garage, 2, 1, &expected::tricycleRemedy},
      {"leg of lamb", kidsBedroom, 5, 1, &expected::lambRemedy},
      {"cigar", attic, 6, 1, &expected::cigarRemedy},
      {"tricycle", garage, 1, 1, nullptr},          // before the car
      {"tricycle", garage, 2, 0, nullptr},          // after it
      {"tricycle", garage, 3, 1, nullptr},          // during the toilet
      {"tricycle", kitchen, 2, 1, nullptr},         // the wrong room
      {"leg of lamb", kidsBedroom, 4, 1, nullptr},  // the bees, in the lion's room
      {"leg of lamb", attic, 5, 1, nullptr},        //
      {"cigar", attic, 5, 0, nullptr},              //
      {"cigar", yard, 6, 1, nullptr},               //
      {"spray can", attic, 6, 1, nullptr},          // the wrong object
      {"key", garage, 2, 1, nullptr},               //
      {"wrench", kidsBedroom, 5, 1, nullptr},       //
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.object << " in room " << c.room << " at (" << c.count << ", "
                                    << c.busy << ")");
    setUpGame(state);
    state.doorLocked[livingRoom].clear();
    // A room holds one object, and one already lying there would have the drop refused before any
    // remedy is considered.
    state.roomObject[c.room].clear();
    standIn(c.room);
    setEscapade(c.count, c.busy);
    carry(c.object);
    const Lines dropped = {"Klunk. " + std::string(c.object) + " dropped."};
    EXPECT_EQ(command("DROP " + std::string(c.object)), c.remedy ? concat({dropped, *c.remedy}) : dropped);
    if (c.remedy) {
      EXPECT_EQ(state.kidBusy, 0);
      EXPECT_FALSE(existsAnywhere(c.object)) << "used up for good";
      EXPECT_EQ(state.roomObject[c.room], "");
    } else {
      EXPECT_EQ(state.kidBusy, c.busy);
      EXPECT_EQ(state.roomObject[c.room], c.object);
    }
    // A remedy clears the busy flag but keeps the count, which is what lets the next hit move on
    // to the following escapade.
    EXPECT_EQ(state.escapadeCount, c.count);
  }
}

// The refusal comes before the remedy check, so even the right object in the right room leaves the
// kid busy. The reply names the object on the floor, not the one in hand: with the tricycle
// carried, it is the wrench that would break.
TEST_F(RemedyTest, AnObjectLyingInTheRoomBlocksTheDropAndItsRemedy) {
  const struct {
    const char* object;
    RoomId room;
    int count;
    const char* lyingThere;
  } cases[] = {{"tricycle", garage, 2, "wrench"},
               {"cigar", attic, 6, "key"},
               {"leg of lamb", kidsBedroom, 5, "tricycle"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.object);
    setUpGame(state);
    standIn(c.room);
    setEscapade(c.count, 1);
    layIn(c.room, c.lyingThere);
    carry(c.object);
    const GameState before = state;
    EXPECT_EQ(command("DROP " + std::string(c.object)),
              Lines{"No! No! You'll break the " + std::string(c.lyingThere) + " lying here!!"});
    GameState after = state;
    after.commandLine = before.commandLine;
    EXPECT_TRUE(sameState(after, before));
  }
}

// The lion is tamed by the act of dropping, not by the lamb's presence. The lamb is laid down
// between the bees and the lion, a hit then starts the lion around it, and the kid must stay busy
// until the lamb is picked up and dropped again.
TEST_F(RemedyTest, ALambLeftInTheBedroomEarlyDoesNotTameTheLionLater) {
  state.doorLocked[livingRoom].clear();
  standIn(kidsBedroom);
  setEscapade(Escapade::kidWithBees, 0);
  carry("leg of lamb");
  command("DROP LEG OF LAMB");
  ASSERT_EQ(state.roomObject[kidsBedroom], "leg of lamb");

  const Lines atTheStart = look(ScriptedRandom::hit);
  EXPECT_EQ(state.escapadeCount, Escapade::kidWithLion);
  EXPECT_EQ(state.kidBusy, 1);
  // Only the tail is compared, since the room's text and the announcement come before the scene;
  // the size is cast to a signed type for the iterator arithmetic.
  EXPECT_EQ(Lines(atTheStart.end() - static_cast<long>(expected::scene[Escapade::kidWithLion].size()),
                  atTheStart.end()),
            expected::scene[Escapade::kidWithLion]);

  EXPECT_EQ(command("GET LAMB"), Lines{expected::legOfLambTaken});
  EXPECT_EQ(command("DROP LEG OF LAMB"), concat({{expected::legOfLambDropped}, expected::lambRemedy}));
  EXPECT_EQ(state.kidBusy, 0);
  EXPECT_EQ(command("DROP KEY"), Lines{expected::notCarried})
      << "the room is free again, the key not carried";
}

// The used-up tricycle must not go on occupying the garage, or the wrench would be refused as in
// the blocked drops above.
TEST_F(RemedyTest, AfterADropRemedyTheRoomTakesAnotherObject) {
  standIn(garage);
  setEscapade(2, 1);
  carry("wrench");
  carry("tricycle");
  command("DROP TRICYCLE");
  EXPECT_EQ(command("DROP WRENCH"), Lines{"Klunk. wrench dropped."});
  EXPECT_EQ(state.roomObject[garage], "wrench");
}

}  // namespace
