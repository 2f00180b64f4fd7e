// When the kid's escapades start, how they are announced and where their
// scenes show.

#include <memory>

#include "escapades/escapades.h"
#include "interpreter/command_line.h"
#include "interpreter/turn_loop.h"
#include "tests/support/expected_lines.h"
#include "tests/support/game_fixture.h"
#include "words/upper_case.h"

namespace {

using ScheduleTest = GameTest;

// A room in which no scene ever shows.
constexpr RoomId quietRoom = foyer;

TEST_F(ScheduleTest, OnlyARollOfFiveStartsAnEscapade) {
  // r = floor(u * 7) + 1; r = 5 is drawn for u in [4/7, 5/7).
  const struct {
    double draw;
    bool starts;
  } cases[] = {
      {0.0, false},    {0.142, false},  {0.5, false},
      {0.5713, false}, {0.5715, true},  {ScriptedRandom::hit, true},
      {0.7142, true},  {0.7144, false}, {0.9999, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.draw);
    // Each case must begin idle at count 0, or a start left by the case before would keep the kid
    // busy and swallow the next hit.
    setEscapade(0, 0);
    random->push(c.draw);
    rollEscapade(state, console);
    EXPECT_EQ(state.escapadeCount, c.starts ? 1 : 0);
    EXPECT_EQ(state.kidBusy, c.starts ? 1 : 0);
  }
  // The counter runs on through the loop, so nine cases must have taken nine draws: a roll that
  // drew twice, or skipped its draw, fails here.
  EXPECT_EQ(random->drawn, static_cast<int>(std::size(cases)));
}

// A busy kid does not save the draw: at (3, 1) a look uses up one number just as at (0, 0), so the
// random sequence stays in step whatever the kid is doing.
TEST_F(ScheduleTest, EveryLookDrawsExactlyOnceBusyOrNot) {
  standIn(quietRoom);
  const struct {
    int count, busy;
    double draw;
  } cases[] = {{0, 0, ScriptedRandom::miss},
               {0, 0, ScriptedRandom::hit},
               {3, 1, ScriptedRandom::hit},
               {3, 1, ScriptedRandom::miss},
               {5, 0, ScriptedRandom::miss}};
  for (const auto& c : cases) {
    setEscapade(c.count, c.busy);
    const int before = random->drawn;
    look(c.draw);
    EXPECT_EQ(random->drawn, before + 1) << "count " << c.count << " busy " << c.busy;
  }
}

TEST_F(ScheduleTest, EachHitAnnouncesTheNextEscapadeInOrder) {
  standIn(quietRoom);
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    setEscapade(n - 1, 0);
    const Lines room = roomText();
    EXPECT_EQ(look(ScriptedRandom::hit), concat({room, expected::announcement[n]}));
    EXPECT_EQ(state.escapadeCount, n);
    EXPECT_EQ(state.kidBusy, 1);
  }
}

TEST_F(ScheduleTest, AHitWhileTheKidIsBusyIsLost) {
  standIn(quietRoom);
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    setEscapade(n, 1);
    const Lines room = roomText();
    EXPECT_EQ(look(ScriptedRandom::hit), room);
    EXPECT_EQ(state.escapadeCount, n);
    EXPECT_EQ(state.kidBusy, 1);
    // The remedy comes after the lost hit: the next look must roll afresh.
    state.kidBusy = 0;
    // With the kid free again, a miss must leave the count at n; a hit stored up instead of lost
    // would start another escapade here.
    EXPECT_EQ(look(ScriptedRandom::miss), room);
    EXPECT_EQ(state.escapadeCount, n);
    EXPECT_EQ(state.kidBusy, 0);
  }
}

TEST_F(ScheduleTest, AMissChangesNothing) {
  standIn(quietRoom);
  for (int count = 0; count <= 6; ++count) {
    setEscapade(count, 0);
    const GameState before = state;
    look(ScriptedRandom::miss);
    EXPECT_TRUE(sameState(state, before)) << count;
  }
}

// The roll has to come before the scene is chosen. At n = 4 the look begins at (3, 0), where no
// scene is due, and the hit makes it (4, 1), so that same look prints room, announcement and scene
// in this order.
TEST_F(ScheduleTest, TheAnnouncementIsFollowedAtOnceByTheSceneInItsRoom) {
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    setEscapade(n - 1, 0);
    standIn(expected::sceneRoom[n]);
    const Lines room = roomText();
    EXPECT_EQ(look(ScriptedRandom::hit), concat({room, expected::announcement[n], expected::scene[n]}));
  }
}

TEST_F(ScheduleTest, TheSceneShowsAtEveryLookInItsRoomUntilTheRemedy) {
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    setEscapade(n, 1);
    standIn(expected::sceneRoom[n]);
    const Lines room = roomText();
    for (double draw : {ScriptedRandom::miss, ScriptedRandom::hit, ScriptedRandom::miss})
      EXPECT_EQ(look(draw), concat({room, expected::scene[n]}));
    state.kidBusy = 0;  // remedied
    EXPECT_EQ(look(ScriptedRandom::miss), room);
  }
}

TEST_F(ScheduleTest, ScenesDependOnRoomCountAndBusyTogether) {
  const struct {
    RoomId room;
    int count, busy;
    int sceneShown;  // 0: none
  } cases[] = {
      {kidsBedroom, 4, 1, 4},  // the bees and the lion share the bedroom
      {kidsBedroom, 4, 0, 0},  // between the two, nothing
      {kidsBedroom, 5, 1, 5},  //
      {kidsBedroom, 5, 0, 0},  //
      {kidsBedroom, 6, 1, 0},  //
      {bathroom, 3, 1, 3},     // the toilet shows where the kid is stuck...
      {basement, 3, 1, 0},     // ...not where the pipe is fixed
      {kitchen, 2, 1, 0},      //
      {kitchen, 1, 0, 0},      //
      {garage, 1, 1, 0},       //
      {attic, 6, 1, 6},        //
      {attic, 5, 1, 0},        //
      {quietRoom, 1, 1, 0},    //
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "room " << c.room << " count " << c.count << " busy " << c.busy);
    standIn(c.room);
    setEscapade(c.count, c.busy);
    PrintedLines printed(console);
    showKidScene(state, console);
    EXPECT_EQ(printed.lines(), c.sceneShown ? expected::scene[c.sceneShown] : Lines{});
  }
}

// Nothing is placed or set first, so this also pins the state the fixture starts from: the living
// room, the spray can lying there and no escapade yet.
TEST_F(ScheduleTest, TheFirstLookOfTheGameCanAnnounceTheMicrowave) {
  EXPECT_EQ(look(ScriptedRandom::hit),
            concat({expected::room[livingRoom], {expected::sprayCanHere}, expected::announcement[1]}));
}

TEST(ScheduleRollPoints, NoCommandButAMoveOrALookRollsForAnEscapade) {
  // Every draw hits here, so a roll anywhere would start the microwave.
  ScriptedHost host;
  // The unique_ptr made from this pointer owns the object, so it must not be deleted here.
  auto* random = new ScriptedRandom({}, ScriptedRandom::hit);
  Console console(host, std::unique_ptr<RandomSequence>(random));
  GameState state;
  setUpGame(state);
  const char* lines[] = {"",          "W",     "E",           "I",   "HELP", "GET SPRAY CAN",
                         "OPEN DOOR", "DANCE", "GET THE KEY", "SAVE"};
  // The commands share one state with no reset between them. W and E must end at promptPoint too,
  // so here they lead to no look.
  for (const char* line : lines) {
    state.commandLine = upperCase(line);
    EXPECT_EQ(dispatchCommand(state, console), ResumePoint::promptPoint) << line;
    EXPECT_EQ(state.escapadeCount, 0) << line;
  }
  // The counter-check: with the same draws a real look does reach count 1, so the zeros above mean
  // that nothing rolled, not that the draws could not hit.
  state.commandLine = "L";
  ASSERT_EQ(dispatchCommand(state, console), ResumePoint::lookPoint);
  runLookPoint(state, console);
  EXPECT_EQ(state.escapadeCount, 1);
}

}  // namespace
