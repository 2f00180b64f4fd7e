// The game as it runs after the opening: the first look, the prompt, one line
// answered per turn, and back to the look only after a move or "L".

#include <algorithm>

#include "console/terminated.h"
#include "interpreter/turn_loop.h"
#include "tests/support/expected_lines.h"
#include "tests/support/game_fixture.h"
#include "tests/support/screen_rows.h"

namespace {

// Runs the game on a scripted keyboard and compares the whole transcript, the number of draws and
// the screen's colours. A run stops when the script has no more lines, which raises
// ScriptExhausted at the next prompt, or when the game itself ends with Terminated. The Living
// Room look below is three lines long, and several tests count positions from that.
const Lines livingRoomLook = concat({expected::room[livingRoom], {expected::sprayCanHere}});

class TurnLoop : public GameTest {};

TEST_F(TurnLoop, PlayStartsInTheLivingRoomWithOneRollBeforeTheFirstPrompt) {
  ScriptedHost machine(4321.5);
  // The console takes ownership; the plain pointer stays usable for reading the counters as long
  // as the console lives.
  auto* draws = new ScriptedRandom();
  Console fresh(machine, std::unique_ptr<RandomSequence>(draws));
  GameState game;
  // Nothing was typed, so running out of script at the first prompt is the expected end here.
  EXPECT_THROW(startPlay(game, fresh), ScriptExhausted);
  EXPECT_EQ(machine.transcript(), concat({livingRoomLook, {">"}}));
  EXPECT_EQ(draws->seeds, 1);
  // The number handed to the host must arrive unchanged as the seed.
  EXPECT_EQ(draws->seededWith, 4321.5);
  EXPECT_EQ(draws->drawn, 1);
  EXPECT_EQ(game.currentRoom, livingRoom);
  EXPECT_EQ(game.escapadeCount, 0);
  EXPECT_EQ(game.doorLocked[livingRoom], lockedMarker);
}

TEST_F(TurnLoop, TheFirstRoomFollowsTheOpeningDirectly) {
  takeTheJob();
  try {
    runGame(state, console);
  } catch (const ScriptExhausted&) {}
  std::vector<std::string> shown = host.transcript();
  ASSERT_GE(shown.size(), 8u);
  // Eight lines: the last of the arrival text, three empty ones, three for the look and the
  // prompt.
  std::vector<std::string> tail(shown.end() - 8, shown.end());
  EXPECT_EQ(tail, concat({{expected::arrival.back(), "", "", ""}, livingRoomLook, {">"}}));
  EXPECT_EQ(random->seeds, 1);
  EXPECT_EQ(random->drawn, 1) << "the opening draws nothing; the first look draws once";
}

TEST_F(TurnLoop, KeysTypedAheadOfPlayAreDroppedUpToNinetyNine) {
  // At most 99 waiting keys are thrown away. With 100, one x survives and is echoed ahead of the
  // typed i, giving ">xi".
  const std::pair<int, std::string> cases[] = {{3, ">i"}, {99, ">i"}, {100, ">xi"}};
  for (auto [typedAhead, firstPrompt] : cases) {
    ScriptedHost machine;
    auto* draws = new ScriptedRandom();
    Console fresh(machine, std::unique_ptr<RandomSequence>(draws));
    for (int n = 0; n < typedAhead; ++n) machine.keyAt(Time{0}, Key::character('x'));
    machine.typeLine("i");
    GameState game;
    EXPECT_THROW(startPlay(game, fresh), ScriptExhausted);
    std::vector<std::string> shown = machine.transcript();
    ASSERT_GE(shown.size(), 4u);
    // The look fills entries 0 to 2, so the first prompt is entry 3.
    EXPECT_EQ(shown[3], firstPrompt) << typedAhead << " keys typed ahead";
  }
}

TEST_F(TurnLoop, OnlyMovesAndLookPassThroughTheLookPoint) {
  std::vector<std::string> shown = play({"E", "W", "xyzzy", "", "L", "N"});
  EXPECT_EQ(shown, concat({livingRoomLook,
                           {">E", "", expected::blocked, ">W", "", expected::doorLocked, ">xyzzy", "",
                            expected::firstRandomReply, ">", "", expected::pardon, ">L", ""},
                           livingRoomLook,
                           {">N", ""},
                           expected::room[eastHall],
                           {">"}}));
  // The first look, the random reply, "L" and the move north: one draw each.
  EXPECT_EQ(random->drawn, 4);
}

TEST_F(TurnLoop, ThePromptAndTheTypedLineAreLightGreenTheAnswerLightGrey) {
  play({"e"});
  const Screen& screen = console.screen();
  // Rows 1 to 3 hold the look. The echo is then on row 4, the empty line on 5, the answer on 6 and
  // the next prompt on 7.
  const int promptRow = 4;
  ASSERT_EQ(rowOf(screen, promptRow), ">e");
  EXPECT_EQ(screen.at(promptRow, 1).colour, PcColour::lightGreen);
  EXPECT_EQ(screen.at(promptRow, 2).colour, PcColour::lightGreen);
  EXPECT_EQ(rowOf(screen, promptRow + 1), "");
  ASSERT_EQ(rowOf(screen, promptRow + 2), expected::blocked);
  for (int column = 1; column <= 22; ++column)
    EXPECT_EQ(screen.at(promptRow + 2, column).colour, PcColour::lightGrey) << column;
  for (int column = 1; column <= 74; ++column)
    EXPECT_EQ(screen.at(1, column).colour, PcColour::lightGrey) << column;
  EXPECT_EQ(screen.at(promptRow + 3, 1).colour, PcColour::lightGreen) << "the next prompt";
}

TEST_F(TurnLoop, QuitEndsTheGameWithItsFarewellBelowTheEmptyLine) {
  for (const char* line : {"q", "QUIT"}) {
    ScriptedHost machine;
    Console fresh(machine, std::make_unique<ScriptedRandom>());
    machine.typeLine(line);
    GameState game;
    // Terminated, not ScriptExhausted: the game must stop by itself before it asks for another
    // line.
    EXPECT_THROW(startPlay(game, fresh), Terminated) << line;
    std::vector<std::string> shown = machine.transcript();
    std::vector<std::string> tail(shown.end() - 3, shown.end());
    EXPECT_EQ(tail, (std::vector<std::string>{std::string(">") + line, "", expected::farewell}));
  }
}

TEST_F(TurnLoop, TheKeyFromTheAtticOpensTheWayToTheBasement) {
  std::vector<std::string> shown =
      play({"N", "W", "U", "U", "E", "U", "GET KEY", "D", "W", "D", "D", "E", "S", "OPEN", "W", "I"});
  // Seventeen lines: two for the move south, three for the look, five up to the move west, two of
  // Basement text and five from the inventory to the last prompt.
  std::vector<std::string> tail(shown.end() - 17, shown.end());
  EXPECT_EQ(tail, concat({{">S", ""},
                          livingRoomLook,
                          {">OPEN", "", expected::doorOpens, ">W", ""},
                          expected::room[basement],
                          {">I", "", expected::carrying, "A key", ">"}}));
  EXPECT_EQ(state.currentRoom, basement);
  EXPECT_EQ(state.inventory[1], "key");
  // The key was taken long before the tail begins, so the whole transcript is searched.
  EXPECT_NE(std::find(shown.begin(), shown.end(), expected::keyTaken), shown.end());
}

}  // namespace
