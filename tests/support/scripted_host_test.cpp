// The tests' machine: when scripted keys arrive, how the virtual clock moves,
// and the transcript that scenario tests read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/console/console_test_support.h"

namespace {

using Lines = std::vector<std::string>;

// keyAt puts each key after those already due at the same moment, so the scripting order c5, a1,
// d5, b1 becomes a1, b1, c5, d5.
TEST(ScriptedKeys, TimedKeysArriveInTimeOrderAndTiesInScriptOrder) {
  ScriptedHost host;
  host.keyAt(ticks(5), Key::character('c'));
  host.keyAt(ticks(1), Key::character('a'));
  host.keyAt(ticks(5), Key::character('d'));
  host.keyAt(ticks(1), Key::character('b'));
  std::string order;
  while (std::optional<Key> key = host.waitKey(ticks(10))) order += static_cast<char>(key->byte);
  EXPECT_EQ(order, "abcd");
  // The loop ends on the wait that finds no key left by tick 10; that wait still moves the clock
  // to its deadline.
  EXPECT_EQ(host.now(), ticks(10));
}

TEST(ScriptedKeys, TheClockMovesOnlyToTheKeyOrTheDeadlineAndNeverBack) {
  ScriptedHost host;
  host.keyAt(ticks(3), Key::character('a'));
  // The key is due at tick 3, past this deadline, so it stays scripted for the next wait.
  EXPECT_FALSE(host.waitKey(ticks(2)));
  EXPECT_EQ(host.now(), ticks(2));
  EXPECT_TRUE(host.waitKey(ticks(9)));
  // The key ends the wait early: the clock stops at its moment, 3, and not at the deadline, 9.
  EXPECT_EQ(host.now(), ticks(3));
  EXPECT_FALSE(host.waitKey(ticks(1)));  // a deadline already past: a poll
  EXPECT_EQ(host.now(), ticks(3));
}

TEST(ScriptedKeys, PromptedKeysComeOnlyToAWaitWithoutDeadline) {
  ScriptedHost host;
  host.type("p");
  host.keyAt(Time{0}, Key::character('t'));
  host.keyAt(ticks(50), Key::character('f'));
  // A deadline equal to the present moment still delivers a key due at that moment.
  EXPECT_EQ(host.waitKey(Time{0})->byte, 't');
  // Neither remaining key can end this wait: 'p' needs one without a deadline and 'f' is due only
  // at tick 50.
  EXPECT_FALSE(host.waitKey(ticks(5)));
  EXPECT_EQ(host.waitKey(std::nullopt)->byte, 'p');  // before the key still to come
  // A prompted key takes no time, whereas the wait for 'f' below carries the clock forward to tick
  // 50.
  EXPECT_EQ(host.now(), ticks(5));
  EXPECT_EQ(host.waitKey(std::nullopt)->byte, 'f');
  EXPECT_EQ(host.now(), ticks(50));
  EXPECT_THROW(host.waitKey(std::nullopt), ScriptExhausted);
}

TEST(ScriptedKeys, ATimedKeyAlreadyArrivedComesBeforePromptedOnes) {
  ScriptedHost host;
  host.typeLine("p");
  host.keyAt(Time{0}, Key::character('t'));
  // 't' was scripted after the typed line but is already due at time 0, and a due timed key is
  // looked for before the prompted ones.
  EXPECT_EQ(host.waitKey(std::nullopt)->byte, 't');
  EXPECT_EQ(host.waitKey(std::nullopt)->byte, 'p');
  EXPECT_EQ(host.waitKey(std::nullopt)->kind, KeyKind::enter);
}

TEST(ScriptedKeys, AnEndlessWaitWithNothingToComeRunsOutTheScript) {
  ScriptedConsole machine;
  machine.console.printLine("Dost thou want the job?");
  EXPECT_THROW(machine.console.readLine(), ScriptExhausted);
  // printLine alone shows nothing, so finding the question here proves that readLine showed the
  // screen before the wait that threw.
  EXPECT_EQ(rowOf(machine.host.lastShown(), 1), "Dost thou want the job?");
}

// Successive shows overlap: each writes the whole window into the page again, shifted by the rows
// scrolled so far, so a line seen many times is still recorded once.
void showAfterEachLine(ScriptedConsole& machine, int count) {
  for (int line = 1; line <= count; ++line) {
    machine.console.printLine("line " + std::to_string(line));
    machine.host.show(machine.console.screen());
  }
}

// Both ends are included; a `from` above `to` gives no lines.
Lines numberedLines(int from, int to) {
  Lines lines;
  for (int line = from; line <= to; ++line) lines.push_back("line " + std::to_string(line));
  return lines;
}

TEST(Transcript, FollowsTextAsItScrollsUp) {
  ScriptedConsole machine;
  showAfterEachLine(machine, 60);
  EXPECT_EQ(machine.host.transcript(), numberedLines(1, 60));
}

// More than a screenful printed between two shows: the rows that scroll off
// unseen are taken as they leave.
TEST(Transcript, KeepsRowsThatScrollAwayBetweenShows) {
  ScriptedConsole machine;
  for (int line = 1; line <= 30; ++line) machine.console.printLine("line " + std::to_string(line));
  // The page was already opened by the first row to scroll off, whose scroll count became its
  // base; this show adds the rows still in the window.
  machine.host.show(machine.console.screen());
  EXPECT_EQ(machine.host.transcript(), numberedLines(1, 30));
}

// Typed ahead, the whole line is drawn before the first wait: its own wrap
// and its Enter scroll the window twice with nothing shown in between.
TEST(Transcript, KeepsRowsThatATypedLineScrollsAway) {
  ScriptedConsole machine;
  for (int line = 1; line <= 24; ++line) machine.console.printLine("line " + std::to_string(line));
  // All the keys are due at time 0, so readLine finds them waiting and the clock need not move.
  for (int i = 0; i < 100; ++i) machine.host.keyAt(Time{0}, Key::character('x'));
  machine.host.keyAt(Time{0}, Key::of(KeyKind::enter));
  machine.console.readLine();
  machine.host.show(machine.console.screen());
  Lines expected = numberedLines(1, 24);
  // The 100 characters wrap at the screen's 80 columns, leaving 80 on one row and 20 on the next.
  expected.push_back(std::string(80, 'x'));
  expected.push_back(std::string(20, 'x'));
  EXPECT_EQ(machine.host.transcript(), expected);
}

// Empty rows are cut only at the two ends of a page, so the first blank line goes and the one
// between the texts stays. Blanks that lead a line are kept.
TEST(Transcript, KeepsEmptyLinesBetweenTextsAndTrimsTrailingBlanks) {
  ScriptedConsole machine;
  machine.console.printLine();
  machine.console.printLine("first   ");
  machine.console.printLine();
  machine.console.printLine("  second");
  machine.host.show(machine.console.screen());
  EXPECT_EQ(machine.host.transcript(), (Lines{"first", "", "  second"}));
}

// With no scroll or clear between the shows, the prompt's row maps to the same line of the page,
// and ">get key" replaces ">" where it stood.
TEST(Transcript, ALaterShowOverwritesTheSameLine) {
  ScriptedConsole machine;
  machine.host.typeLine("get key");
  machine.console.printText(">");
  machine.host.show(machine.console.screen());
  machine.console.readLine();
  machine.console.printLine("Taken.");
  machine.host.show(machine.console.screen());
  EXPECT_EQ(machine.host.transcript(), (Lines{">get key", "Taken."}));
}

// A change in the screen's clear count opens a new page. Each page loses its own outer blank rows,
// so the empty rows above the title and the banner leave no gaps in the transcript.
TEST(Transcript, StartsAPageAfterEachDisplayModeSwitch) {
  ScriptedConsole machine(DisplayMode::fourColour);
  machine.console.moveCursor(12, 1);
  machine.console.printLine("title");
  machine.console.pause(2);
  machine.console.setDisplayMode(DisplayMode::twoColour);
  machine.console.moveCursor(10);
  machine.console.printLine("banner");
  machine.console.pause(2);
  machine.console.setDisplayMode(DisplayMode::text);
  showAfterEachLine(machine, 2);
  EXPECT_EQ(machine.host.transcript(), (Lines{"title", "banner", "line 1", "line 2"}));
}

// A page is opened only by a show or by a row scrolling off, and a single printed line causes
// neither.
TEST(Transcript, IsEmptyBeforeAnythingIsShown) {
  ScriptedConsole machine;
  machine.console.printLine("unseen");
  EXPECT_EQ(machine.host.transcript(), Lines{});
}

}  // namespace
