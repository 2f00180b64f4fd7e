// The parents' return: the seventh escapade ends the game at the look point.

#include <functional>

#include "console/terminated.h"
#include "interpreter/turn_loop.h"
#include "story/endings.h"
#include "tests/support/clock_ticks.h"
#include "tests/support/expected_lines.h"
#include "tests/support/game_fixture.h"
#include "tests/support/screen_rows.h"

namespace {

using EndingTest = GameTest;

// The line just above the cursor on the last screen shown.
std::string lastLineShown(const ScriptedHost& host) {
  const Screen& screen = host.lastShown();
  return screen.cursorRow > 1 ? rowOf(screen, screen.cursorRow - 1) : "";
}

// Runs `step`, which must end the program; gives the exit status.
int statusOfTheEnd(const std::function<void()>& step) {
  try {
    step();
  } catch (const Terminated& end) {
    return end.status;
  }
  ADD_FAILURE() << "the program did not end";
  return -1;
}

TEST_F(EndingTest, TheParentsReturnBelowTheRoomTextAndNothingFollows) {
  const struct {
    RoomId room;
    const char* lyingThere;
  } cases[] = {{attic, "key"}, {kidsBedroom, ""}, {kitchen, "leg of lamb"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    setUpGame(state);
    standIn(c.room);
    state.roomObject[c.room] = c.lyingThere;
    setEscapade(Escapade::kidWithBum, 0);
    const Lines room = roomText();
    host.typeLine("");
    random->push(ScriptedRandom::hit);
    PrintedLines printed(console);
    EXPECT_EQ(statusOfTheEnd([&] { runLookPoint(state, console); }), 0);
    // The typed Enter leaves the empty line the final prompt's answer stood on.
    EXPECT_EQ(printed.lines(), concat({room, expected::parentsReturn, {expected::pressEnter, ""}}));
    EXPECT_EQ(state.escapadeCount, Escapade::parentsReturn);
    EXPECT_EQ(state.kidBusy, 1);
  }
}

TEST_F(EndingTest, KeysTypedAheadNeverAnswerTheFinalPrompt) {
  // Two lines' worth of keys wait before the ending; none may end it.
  for (char c : std::string("anything")) host.keyAt(Time(0), Key::character(static_cast<std::uint8_t>(c)));
  host.keyAt(Time(0), Key::of(KeyKind::enter));
  host.keyAt(Time(0), Key::of(KeyKind::enter));
  console.pause(1);  // the clock passes the keys' moment: they wait in the buffer
  try {
    runEnding(console);
    FAIL() << "runEnding returned";
  } catch (const Terminated&) {
    FAIL() << "a key typed ahead answered the final prompt";
  } catch (const ScriptExhausted&) {}
  EXPECT_EQ(lastLineShown(host), expected::pressEnter);
}

TEST_F(EndingTest, TheFarewellStaysThreeSecondsUnlessAKeyIsPressed) {
  const Time begin = host.now();
  try {
    runEnding(console);
  } catch (const ScriptExhausted&) {}
  EXPECT_NEAR(static_cast<double>((host.now() - begin).count()), static_cast<double>(ticks(55).count()), 2.0);
}

TEST_F(EndingTest, AKeyPressedDuringTheFarewellEndsThePauseAndIsDropped) {
  for (Key key : {Key::character('x'), Key::of(KeyKind::enter)}) {
    ScriptedGame local;
    const Time pressed = local.host.now() + ticks(20);
    local.host.keyAt(pressed, key);
    try {
      runEnding(local.console);
      FAIL() << "runEnding returned";
    } catch (const Terminated&) {
      FAIL() << "the key that ended the pause answered the final prompt";
    } catch (const ScriptExhausted&) {}
    EXPECT_EQ(local.host.now(), pressed) << "the prompt follows the key at once";
    EXPECT_EQ(lastLineShown(local.host), expected::pressEnter);
  }
}

TEST_F(EndingTest, AnyLineEndsTheProgramWithStatusZero) {
  for (const char* line : {"", "x", "no thanks", "Q"}) {
    ScriptedGame local;
    local.host.typeLine(line);
    EXPECT_EQ(statusOfTheEnd([&] { runEnding(local.console); }), 0) << line;
    EXPECT_EQ(local.host.waitingPromptedKeys(), 0);
  }
}

}  // namespace
