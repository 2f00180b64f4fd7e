// Pauses, tones and the bell on the virtual clock, the keyboard buffer, and
// Ctrl+C while the Console waits.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "console/terminated.h"
#include "console_test_support.h"
#include "tests/support/expected_lines.h"

namespace {

// The empty text can serve as the end mark because each key polls as a non-empty one. Polling does
// not move the clock, so keys due later than the present time are not taken.
std::vector<std::string> drainBuffer(Console& console) {
  std::vector<std::string> taken;
  for (std::string key = console.pollKey(); !key.empty(); key = console.pollKey()) taken.push_back(key);
  return taken;
}

TEST(Ticks, PausesAreWholeTicksOnTheClock) {
  // 36 ticks are 1.978022 s and 55 ticks 3.021978 s.
  struct Case {
    int seconds;
    Time length;
  };
  // At 18.2 ticks a second, 2 s are 36.4 ticks and 3 s are 54.6. The expected lengths round to the
  // nearest tick: down to 36 and up to 55.
  for (const Case& pause : {Case{2, Time{1'978'022}}, Case{3, Time{3'021'978}}}) {
    ScriptedConsole machine;
    machine.console.pause(pause.seconds);
    EXPECT_EQ(machine.host.now(), pause.length) << pause.seconds;
  }
}

// One pause of two seconds, which lasts 36 ticks unless a key ends it. The buffer is read at the
// moment the pause ends, so a key due after that is not in it.
struct PauseCase {
  const char* what;
  std::vector<char> waiting;      // keys in the buffer when the pause begins
  std::optional<double> pressAt;  // a key ('k') pressed at this tick
  double endsAtTick;
  std::vector<std::string> bufferAfter;
};

void PrintTo(const PauseCase& pause, std::ostream* out) { *out << pause.what; }

class Pauses : public ::testing::TestWithParam<PauseCase> {};

TEST_P(Pauses, EndAtTheirTimeOrTheFirstNewKey) {
  const PauseCase& pause = GetParam();
  ScriptedConsole machine;
  // Keys at time zero are in the buffer before the pause begins, and such keys must not end it.
  for (char key : pause.waiting) machine.host.keyAt(Time{0}, Key::character(static_cast<std::uint8_t>(key)));
  if (pause.pressAt) machine.host.keyAt(ticks(*pause.pressAt), Key::character('k'));
  machine.console.pause(2);
  EXPECT_EQ(machine.host.now(), ticks(pause.endsAtTick)) << pause.what;
  // The key that ends a pause is not used up: it stays in the buffer behind those that were
  // waiting, as in "a", "b", "k".
  EXPECT_EQ(drainBuffer(machine.console), pause.bufferAfter) << pause.what;
}

// In the last case the key is due at tick 40 but the clock stops at 36, so the buffer is still
// empty.
INSTANTIATE_TEST_SUITE_P(
    KeysBeforeAndDuring, Pauses,
    ::testing::Values(PauseCase{"no keys", {}, std::nullopt, 36, {}},
                      PauseCase{"keys already waiting", {'a', 'b', 'c'}, std::nullopt, 36, {"a", "b", "c"}},
                      PauseCase{"a key mid-pause", {}, 10, 10, {"k"}},
                      PauseCase{"a key mid-pause behind waiting ones", {'a', 'b'}, 10, 10, {"a", "b", "k"}},
                      PauseCase{"a key after the pause", {}, 40, 36, {}}));

TEST(Pauses, AKeyEndsOnlyThePauseItFallsIn) {
  ScriptedConsole machine;
  machine.host.keyAt(ticks(5), Key::character('k'));
  machine.console.pause(2);
  // The 'k' is still in the buffer now, but it is no longer a new key, so this pause runs its full
  // 36 ticks from tick 5 to 41.
  machine.console.pause(2);
  EXPECT_EQ(machine.host.now(), ticks(5 + 36));
}

TEST(Pauses, KeysThatAnswerPromptsDoNotEndThem) {
  ScriptedConsole machine;
  machine.host.typeLine("yes");
  machine.console.pause(2);
  EXPECT_EQ(machine.host.now(), ticks(36));
  // The three letters and the Enter are all still there for the next prompt.
  EXPECT_EQ(machine.host.waitingPromptedKeys(), 4);
}

TEST(Pauses, ShowTheScreenBeforeWaiting) {
  ScriptedConsole machine;
  machine.console.printText("Hello");
  machine.console.pause(2);
  EXPECT_EQ(machine.host.shows(), 1);
  EXPECT_EQ(rowOf(machine.host.lastShown(), 1), "Hello");
}

TEST(Tones, TwoInARowPlayBackToBack) {
  ScriptedConsole machine;
  // Tone lengths are given in ticks, and fractions are allowed.
  machine.console.tone(100, 0.5);
  EXPECT_EQ(machine.host.now(), Time{0});  // returns as soon as it sounds
  // A call waits for the tone before it, not for its own: this one returns at tick 0.5, when its
  // tone begins, and that tone sounds on until 1.5.
  machine.console.tone(12000, 1);
  EXPECT_EQ(machine.host.now(), ticks(0.5));  // waited for the first
  const std::vector<ToneRecord>& tones = machine.host.tones();
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_EQ(tones[0].hertz, 100);
  EXPECT_EQ(tones[0].start, Time{0});
  EXPECT_EQ(tones[0].duration, ticks(0.5));
  EXPECT_EQ(tones[1].hertz, 12000);
  EXPECT_EQ(tones[1].start, ticks(0.5));
  EXPECT_EQ(tones[1].start + tones[1].duration, ticks(1.5));  // still sounding after the return
}

TEST(Tones, ATonePastItsTimeIsNotWaitedFor) {
  ScriptedConsole machine;
  machine.console.tone(100, 1);
  machine.console.pause(2);
  machine.console.tone(200, 1);
  // The first tone ended at tick 1, long before the pause did, so the second begins at once.
  EXPECT_EQ(machine.host.now(), ticks(36));
  EXPECT_EQ(machine.host.tones()[1].start, ticks(36));
}

TEST(Tones, KeysPressedWhileWaitingGoToTheBuffer) {
  ScriptedConsole machine;
  machine.host.keyAt(ticks(1), Key::character('k'));
  machine.console.tone(100, 3);
  // The first tone sounds until tick 3 and this call waits for that. Unlike a pause, the wait goes
  // on past the key at tick 1, which is kept for a later poll.
  machine.console.tone(100, 3);
  EXPECT_EQ(machine.host.now(), ticks(3));  // the key did not cut the wait short
  EXPECT_EQ(machine.console.pollKey(), "k");
}

// Without a tone the bell sounds at once, at tick 0; after one of 2.5 ticks it is held back until
// that has ended.
TEST(Bell, WaitsForTheSoundingTone) {
  struct Case {
    std::optional<double> toneTicks;
    double bellAtTick;
  };
  for (const Case& bell : {Case{std::nullopt, 0}, Case{2.5, 2.5}}) {
    ScriptedConsole machine;
    if (bell.toneTicks) machine.console.tone(440, *bell.toneTicks);
    machine.console.beep();
    ASSERT_EQ(machine.host.bells().size(), 1u);
    EXPECT_EQ(machine.host.bells()[0], ticks(bell.bellAtTick));
  }
}

// The advert types 69 characters, each followed by a click of two tones: the
// whole must take 69 x 1.5 = 103.5 ticks, with no rounding creeping in.
TEST(Tones, TheAdvertsClicksTakeExactly103AndAHalfTicks) {
  ScriptedConsole machine;
  // All 69 characters fit on one row of 80, so the text can be checked on row 1 at the end.
  const std::string advert(69, '#');
  for (char character : advert) {
    machine.console.printText(std::string(1, character));
    machine.console.tone(100, 0.5);
    machine.console.tone(12000, 1);
  }
  EXPECT_EQ(machine.host.tones().size(), 138u);
  machine.console.beep();                                  // sounds when the last click has ended
  // A rounded length for each tone would show here: 27473 and 54945 microseconds make 82418 a
  // click, and 69 of those come to 5'686'842, which is 29 too many.
  EXPECT_EQ(machine.host.bells().at(0), Time{5'686'813});  // 103.5 / 18.2 s
  EXPECT_EQ(rowOf(machine.console.screen(), 1), advert);
}

TEST(KeyBuffer, PollNeverWaits) {
  ScriptedConsole machine;
  machine.host.keyAt(ticks(1), Key::character('x'));
  EXPECT_EQ(machine.console.pollKey(), "");
  EXPECT_EQ(machine.host.now(), Time{0});
  // A poll does not show the screen either, unlike a pause.
  EXPECT_EQ(machine.host.shows(), 0);
}

TEST(KeyBuffer, PollGivesEveryKeyANonEmptyText) {
  ScriptedConsole machine;
  for (Key key : keys("a{Enter}{Left}{Other}")) machine.host.keyAt(Time{0}, key);
  const std::vector<std::string> taken = drainBuffer(machine.console);
  // The drain stops at the first empty text, so a count of four proves that the Enter, the arrow
  // and the unknown key all gave one.
  ASSERT_EQ(taken.size(), 4u);
  EXPECT_EQ(taken[0], "a");
  // Enter and the left arrow must also be distinguishable by their texts.
  EXPECT_NE(taken[1], taken[2]);
}

TEST(KeyBuffer, DiscardDropsAtMostItsCount) {
  struct Case {
    int waiting, count, left;
  };
  // A count larger than the buffer is no reason to wait for more keys: with 3 or no keys waiting
  // and a count of 99, the call returns with the clock still at zero. With 5 waiting and a count
  // of 2, three remain.
  for (const Case& discard : {Case{3, 99, 0}, Case{0, 99, 0}, Case{5, 2, 3}, Case{200, 200, 0}}) {
    ScriptedConsole machine;
    for (int key = 0; key < discard.waiting; ++key) machine.host.keyAt(Time{0}, Key::character('a'));
    machine.console.discardKeys(discard.count);
    EXPECT_EQ(machine.host.now(), Time{0});
    EXPECT_EQ(static_cast<int>(drainBuffer(machine.console).size()), discard.left) << discard.waiting;
  }
}

TEST(Terminate, StopsTheToneShowsTheLastScreenAndEnds) {
  ScriptedConsole machine;
  machine.console.tone(100, 10);
  machine.console.printText("A wise decision.");
  try {
    machine.console.terminate();
  } catch (const Terminated& end) {
    EXPECT_EQ(end.status, 0);
  }
  // The tone would last until tick 10. It is cut off, not waited for, which is why the clock still
  // stands at zero below.
  EXPECT_EQ(machine.host.toneStops(), 1);
  EXPECT_EQ(rowOf(machine.host.lastShown(), 1), "A wise decision.");
  EXPECT_EQ(machine.host.now(), Time{0});
}

TEST(Break, DuringAPauseEmptiesTheBufferAndEnds) {
  ScriptedConsole machine;
  machine.host.keyAt(Time{0}, Key::character('a'));
  machine.host.keyAt(ticks(3), Key::of(KeyKind::ctrlBreak));
  machine.console.printText("Hello");
  EXPECT_THROW(machine.console.pause(2), Terminated);
  EXPECT_EQ(machine.host.now(), ticks(3));
  EXPECT_EQ(rowOf(machine.host.lastShown(), 1), "Hello");
  // "Hello" was printed without a line end, so the mark goes to the next row. On an empty screen
  // it appears on row 1, as the test below expects.
  EXPECT_EQ(rowOf(machine.host.lastShown(), 2), expected::breakMark);
  EXPECT_EQ(machine.console.pollKey(), "");  // the waiting 'a' went too
}

TEST(Break, EndsEveryOtherWaitAndPollToo) {
  using Operation = void (*)(Console&);
  // Lambdas that capture nothing convert to plain function pointers, so each operation gets its
  // console as an argument.
  const Operation operations[] = {
      [](Console& console) { console.discardKeys(99); },
      [](Console& console) { console.pollKey(); },
      [](Console& console) {
        console.tone(100, 5);
        // The first tone has nothing to wait for; the second call supplies the wait that the break
        // must end. The bell below needs a tone before it for the same reason.
        console.tone(100, 5);
      },
      [](Console& console) {
        console.tone(100, 5);
        console.beep();
      },
  };
  for (Operation operation : operations) {
    // Each operation needs its own machine, since a break ends the session and leaves its mark on
    // the screen.
    ScriptedConsole machine;
    machine.host.keyAt(Time{0}, Key::of(KeyKind::ctrlBreak));
    EXPECT_THROW(operation(machine.console), Terminated);
    EXPECT_EQ(rowOf(machine.host.lastShown(), 1), expected::breakMark);
  }
}

TEST(RandomNumbers, ComeFromTheSequenceSeededByTheTimeOfDay) {
  ScriptedHost host(45296.78);
  auto scripted = std::make_unique<ScriptedRandom>(std::vector<double>{0.25, 0.75});
  // The reference is taken before the move, because `scripted` is null afterwards. The object
  // itself lives on, owned by the console.
  ScriptedRandom& random = *scripted;
  Console console(host, std::move(scripted));
  console.seedFromClock();
  // An exact comparison is right here: the time of day must reach the generator unchanged.
  EXPECT_EQ(random.seededWith, 45296.78);
  EXPECT_EQ(console.randomUnit(), 0.25);
  EXPECT_EQ(console.randomUnit(), 0.75);
}

}  // namespace
