// Line input through the Console: the line as returned, the line as it stands
// on the screen while and after it is typed, and Ctrl+C.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "console/terminated.h"
#include "console_test_support.h"
#include "tests/support/expected_lines.h"

namespace {

std::string readAfterPrompt(ScriptedConsole& machine, std::string_view script) {
  pressAll(machine.host, script);
  machine.console.printText(">");
  return machine.console.readLine();
}

TEST(ReadLine, ReturnsTheLineExactlyAsTyped) {
  ScriptedConsole machine;
  machine.host.typeLine("  Get the Key  ");
  EXPECT_EQ(machine.console.readLine(), "  Get the Key  ");
}

TEST(ReadLine, ReturnsAnEmptyLine) {
  ScriptedConsole machine;
  EXPECT_EQ(readAfterPrompt(machine, "{Enter}"), "");
  EXPECT_EQ(machine.console.screen().cursorRow, 2);
}

TEST(ReadLine, KeysTypedBeforeTheCallStartTheLine) {
  ScriptedConsole machine;
  machine.host.keyAt(Time{0}, Key::character('g'));
  machine.host.keyAt(Time{0}, Key::character('o'));
  machine.console.pause(2);  // the two keys wait in the buffer meanwhile
  machine.host.typeLine(" n");
  EXPECT_EQ(machine.console.readLine(), "go n");
}

TEST(ReadLine, TheTypedLineStaysOnScreenAndTheCursorGoesToTheNextRow) {
  ScriptedConsole machine;
  machine.console.setColour(PcColour::lightGreen);
  EXPECT_EQ(readAfterPrompt(machine, "look{Enter}"), "look");
  const Screen& screen = machine.console.screen();
  EXPECT_EQ(rowOf(screen, 1), ">look");
  EXPECT_EQ(screen.at(1, 2), (Cell{'l', 10}));
  EXPECT_EQ(screen.cursorRow, 2);
  EXPECT_EQ(screen.cursorColumn, 1);
  EXPECT_FALSE(screen.cursorVisible);
}

struct ScreenCase {
  const char* what;
  const char* script;
  const char* row1;
  const char* row2;
};

void PrintTo(const ScreenCase& shown, std::ostream* out) { *out << shown.what; }

class LineOnScreen : public ::testing::TestWithParam<ScreenCase> {};

// The last redraw must leave exactly the line: nothing of what deletes, cuts
// and erases took away may stay behind.
TEST_P(LineOnScreen, ShowsTheLineAndNothingStale) {
  const ScreenCase& shown = GetParam();
  ScriptedConsole machine;
  readAfterPrompt(machine, shown.script);
  EXPECT_EQ(rowOf(machine.console.screen(), 1), shown.row1) << shown.what;
  EXPECT_EQ(rowOf(machine.console.screen(), 2), shown.row2) << shown.what;
}

const std::string eighty = std::string(40, 'a') + std::string(40, 'b');

INSTANTIATE_TEST_SUITE_P(
    AfterEdits, LineOnScreen,
    ::testing::Values(ScreenCase{"deletes close the gap", "abcdef{Home}{Del}{Del}{Del}{Enter}", ">def", ""},
                      ScreenCase{"backspaces", "abcdef{BS}{BS}{Enter}", ">abcd", ""},
                      ScreenCase{"esc", "abcdef{Esc}x{Enter}", ">x", ""},
                      ScreenCase{"ctrl+end", "abcdef{Home}{Right}{CtrlEnd}{Enter}", ">a", ""},
                      ScreenCase{"insert pushes", "world{Home}{Ins}hello {Enter}", ">hello world", ""},
                      ScreenCase{"a refused key changes nothing", "ab{Other}{Enter}", ">ab", ""}));

TEST(LineOnScreen, WrapsAcrossRowsLikePrintedText) {
  ScriptedConsole machine;
  const std::string typed = std::string(79, 'x') + "wrapped";
  EXPECT_EQ(readAfterPrompt(machine, typed + "{Enter}"), typed);
  EXPECT_EQ(rowOf(machine.console.screen(), 1), ">" + std::string(79, 'x'));
  EXPECT_EQ(rowOf(machine.console.screen(), 2), "wrapped");
  EXPECT_EQ(machine.console.screen().cursorRow, 3);
}

TEST(LineOnScreen, ShorteningAWrappedLineBlanksItsSecondRow) {
  ScriptedConsole machine;
  readAfterPrompt(machine, std::string(100, 'x') + "{Home}{CtrlEnd}ok{Enter}");
  EXPECT_EQ(rowOf(machine.console.screen(), 1), ">ok");
  EXPECT_EQ(rowOf(machine.console.screen(), 2), "");
}

TEST(LineOnScreen, ALineFillingTheRowMakesNoEmptyRowOnEnter) {
  ScriptedConsole machine;
  readAfterPrompt(machine, std::string(79, 'x') + "{Enter}");
  EXPECT_EQ(machine.console.screen().cursorRow, 2);
  EXPECT_EQ(machine.console.screen().cursorColumn, 1);
}

// The issue's own case, answered as the game answers: the reply must come on
// the row right after the typed one.
TEST(LineOnScreen, ALineShortenedToFillTheRowMakesNoEmptyRowOnEnter) {
  ScriptedConsole machine;
  readAfterPrompt(machine, std::string(80, 'x') + "{BS}{Enter}");
  machine.console.printLine("answer");
  const Screen& screen = machine.console.screen();
  EXPECT_EQ(rowOf(screen, 1), ">" + std::string(79, 'x'));
  EXPECT_EQ(rowOf(screen, 2), "answer");
  EXPECT_EQ(screen.cursorRow, 3);
}

// While the player looks at it, the cursor of a shortened line that fills its
// row stands past the edge, as after typing it straight.
TEST(LineOnScreen, TheCursorOfAShortenedFullLineStandsPastTheEdge) {
  ScriptedConsole machine;
  EXPECT_THROW(readAfterPrompt(machine, std::string(80, 'x') + "{BS}"), ScriptExhausted);
  EXPECT_EQ(machine.host.lastShown().cursorRow, 1);
  EXPECT_EQ(machine.host.lastShown().cursorColumn, 81);
}

struct ShortenedCase {
  const char* what;
  DisplayMode mode;
  int linesAbove;      // printed before the prompt, so the line may start at the window's foot
  std::string before;  // printed on the prompt's row, ahead of the ">"
  std::string script;  // grows the line, then shortens it to `typed`
  std::string typed;
};

void PrintTo(const ShortenedCase& shown, std::ostream* out) { *out << shown.what; }

Screen afterLineAndReply(const ShortenedCase& shown, const std::string& script) {
  ScriptedConsole machine(shown.mode);
  for (int line = 1; line <= shown.linesAbove; ++line)
    machine.console.printLine("above " + std::to_string(line));
  machine.console.printText(shown.before);
  EXPECT_EQ(readAfterPrompt(machine, script + "{Enter}"), shown.typed);
  machine.console.printLine("answer");
  return machine.console.screen();
}

class ShortenedLine : public ::testing::TestWithParam<ShortenedCase> {};

// A line that was once longer must leave the screen exactly as the same line
// typed straight would: the rows it gave up blank, the line end made from the
// row it now ends on, nothing scrolled twice. (At the window's foot the
// scrolls the longer line made stay; the cases there grow it by two rows at
// most, as many as the straight line's Enter and the reply scroll.)
TEST_P(ShortenedLine, LeavesTheScreenAsTheLineTypedStraight) {
  const ShortenedCase& shown = GetParam();
  const Screen shortened = afterLineAndReply(shown, shown.script);
  const Screen straight = afterLineAndReply(shown, shown.typed);
  // Whole rows, trailing blanks included; a blank's colour shows nothing.
  for (int row = 1; row <= Screen::rows; ++row)
    EXPECT_EQ(shortened.rowText(row), straight.rowText(row)) << "row " << row;
  EXPECT_EQ(shortened.cursorRow, straight.cursorRow);
  EXPECT_EQ(shortened.cursorColumn, straight.cursorColumn);
  EXPECT_EQ(shortened.scrolls, straight.scrolls);
}

std::string times(int count, char byte) { return std::string(static_cast<std::size_t>(count), byte); }

INSTANTIATE_TEST_SUITE_P(
    ToFillItsLastRow, ShortenedLine,
    ::testing::Values(ShortenedCase{"backspace from 80 to 79", DisplayMode::text, 0, "",
                                    times(80, 'x') + "{BS}", times(79, 'x')},
                      ShortenedCase{"esc after 100, then 79", DisplayMode::text, 0, "",
                                    times(100, 'x') + "{Esc}" + times(79, 'y'), times(79, 'y')},
                      ShortenedCase{"three rows down to two full ones", DisplayMode::text, 0, "",
                                    times(200, 'x') + "{Home}" + times(159, 'z') + "{CtrlEnd}",
                                    times(159, 'z')},
                      ShortenedCase{"three rows down to one", DisplayMode::text, 0, "",
                                    times(200, 'x') + "{Esc}" + times(79, 'y'), times(79, 'y')},
                      ShortenedCase{"at the window's foot, after the wrap scrolled", DisplayMode::text, 23,
                                    "", times(80, 'x') + "{BS}", times(79, 'x')},
                      ShortenedCase{"at the window's foot, three rows down to one", DisplayMode::text, 23, "",
                                    times(200, 'x') + "{Esc}" + times(79, 'y'), times(79, 'y')},
                      ShortenedCase{"40 columns", DisplayMode::fourColour, 0, "", times(41, 'x') + "{BS}{BS}",
                                    times(39, 'x')},
                      ShortenedCase{"40 columns, at the window's foot, three rows down to one",
                                    DisplayMode::fourColour, 23, "",
                                    times(80, 'x') + "{Esc}" + times(39, 'y'), times(39, 'y')},
                      ShortenedCase{"a prompt that fills the row, the line emptied again", DisplayMode::text,
                                    0, times(79, 'p'), "abc{Esc}", ""},
                      ShortenedCase{"at the foot, a prompt that fills the row, the line emptied again",
                                    DisplayMode::text, 23, times(79, 'p'), "abc{BS}{BS}{BS}", ""}));

// Typed on the last row of the window, the line scrolls the window when it
// wraps; later edits must still land on the line's own cells.
TEST(LineOnScreen, FollowsTheWindowWhenItsWrappingScrolls) {
  ScriptedConsole machine;
  for (int line = 1; line <= 23; ++line) machine.console.printLine("above " + std::to_string(line));
  readAfterPrompt(machine, std::string(100, 'x') + "{Home}Z{Del}{End}{Enter}");
  const Screen& screen = machine.console.screen();
  // One scroll as the line wrapped, one more for the Enter on row 24.
  EXPECT_EQ(screen.scrolls, 2u);
  EXPECT_EQ(rowOf(screen, 1), "above 3");
  EXPECT_EQ(rowOf(screen, 21), "above 23");
  EXPECT_EQ(rowOf(screen, 22), ">Z" + std::string(78, 'x'));
  EXPECT_EQ(rowOf(screen, 23), std::string(20, 'x'));
  EXPECT_EQ(rowOf(screen, textWindowBottom), "");
  EXPECT_EQ(screen.cursorRow, textWindowBottom);
}

TEST(LineOnScreen, EnterMakesTheLineEndFromTheCursorsRow) {
  ScriptedConsole machine;
  readAfterPrompt(machine, std::string(100, 'x') + "{Home}{Enter}");
  machine.console.printLine("answer");
  EXPECT_EQ(rowOf(machine.console.screen(), 1), ">" + std::string(79, 'x'));
  EXPECT_EQ(rowOf(machine.console.screen(), 2), "answer" + std::string(15, 'x'));
}

TEST(LineOnScreen, TheHostSeesTheCursorAndTheInsertStateWhileTyping) {
  ScriptedConsole machine;
  EXPECT_THROW(readAfterPrompt(machine, "abc{Left}{Ins}"), ScriptExhausted);
  const Screen& shown = machine.host.lastShown();
  EXPECT_TRUE(shown.cursorVisible);
  EXPECT_TRUE(shown.insertState);
  EXPECT_EQ(shown.cursorRow, 1);
  EXPECT_EQ(shown.cursorColumn, 4);  // on the 'c'
  EXPECT_EQ(rowOf(shown, 1), ">abc");
}

// What the host is told of the line, for a text field of its own: each
// change as the editor holds it, and the end of the line, by Enter (the line
// as entered) or by a break (given up).
TEST(LineOnScreen, TheHostIsToldTheLineAsItIsEditedAndWhenItIsDone) {
  using Edited = ScriptedHost::EditedLine;
  ScriptedConsole machine;
  EXPECT_EQ(readAfterPrompt(machine, "ab{Left}{Ins}x{Other}{Enter}"), "axb");
  EXPECT_EQ(machine.host.linesEdited(), (std::vector<Edited>{{"", 0, false},
                                                             {"a", 1, false},
                                                             {"ab", 2, false},
                                                             {"ab", 1, false},
                                                             {"ab", 1, false},
                                                             {"axb", 2, false},
                                                             {"axb", 2, true}}));

  ScriptedConsole broken;
  EXPECT_THROW(readAfterPrompt(broken, "go{Break}"), Terminated);
  EXPECT_EQ(broken.host.linesEdited(),
            (std::vector<Edited>{{"", 0, false}, {"g", 1, false}, {"go", 2, false}, {"", 0, true}}));
}

TEST(LineOnScreen, EveryLineStartsInOverwrite) {
  ScriptedConsole machine;
  readAfterPrompt(machine, "ab{Ins}{Enter}");
  EXPECT_FALSE(machine.console.screen().insertState);
  EXPECT_EQ(readAfterPrompt(machine, "xyz{Home}Q{Enter}"), "Qyz");
}

TEST(LineLimit, The256thCharacterRingsTheBellAndIsDropped) {
  ScriptedConsole machine;
  const std::string full(maxLineLength, 'k');
  EXPECT_EQ(readAfterPrompt(machine, full + "zz{Enter}"), full);
  EXPECT_EQ(machine.host.bells().size(), 2u);
}

TEST(LineLimit, TheBellWaitsForASoundingTone) {
  ScriptedConsole machine;
  machine.console.tone(100, 4);
  readAfterPrompt(machine, std::string(maxLineLength + 1, 'k') + "{Enter}");
  ASSERT_EQ(machine.host.bells().size(), 1u);
  EXPECT_EQ(machine.host.bells()[0], ticks(4));
}

TEST(Break, DuringReadLinePrintsBreakAfterTheLineAndEnds) {
  ScriptedConsole machine;
  try {
    readAfterPrompt(machine, std::string(100, 'x') + "{Home}{Break}");
    FAIL() << "Ctrl+C did not end the program";
  } catch (const Terminated& end) {
    EXPECT_EQ(end.status, 0);
  }
  const Screen& shown = machine.host.lastShown();
  EXPECT_EQ(rowOf(shown, 1), ">" + std::string(79, 'x'));
  EXPECT_EQ(rowOf(shown, 2), std::string(21, 'x'));
  EXPECT_EQ(rowOf(shown, 3), expected::breakMark);
  EXPECT_FALSE(shown.cursorVisible);
  EXPECT_EQ(machine.host.toneStops(), 1);
}

TEST(Break, AtTheStartOfARowMakesNoEmptyRow) {
  ScriptedConsole machine;
  machine.console.printLine("Your move?");
  machine.host.press(Key::of(KeyKind::ctrlBreak));
  EXPECT_THROW(machine.console.readLine(), Terminated);
  EXPECT_EQ(rowOf(machine.host.lastShown(), 2), expected::breakMark);
}

TEST(Break, AfterAShortenedLineThatFillsItsRowMakesNoEmptyRow) {
  ScriptedConsole machine;
  EXPECT_THROW(readAfterPrompt(machine, std::string(80, 'x') + "{BS}{Break}"), Terminated);
  EXPECT_EQ(rowOf(machine.host.lastShown(), 1), ">" + std::string(79, 'x'));
  EXPECT_EQ(rowOf(machine.host.lastShown(), 2), expected::breakMark);
}

TEST(Break, PrintsInTheCurrentColour) {
  ScriptedConsole machine;
  machine.console.setColour(PcColour::lightGreen);
  EXPECT_THROW(readAfterPrompt(machine, "{Break}"), Terminated);
  EXPECT_EQ(machine.host.lastShown().at(2, 1), (Cell{'*', 10}));
}

}  // namespace
