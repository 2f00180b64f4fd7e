// The line editor's rules alone: key scripts in, the line and cursor out.

#include "console/line_editor.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "console_test_support.h"

namespace {

// What a key script leaves behind: the final line, how many keys were refused, and whether one of
// them finished the line.
struct Typed {
  LineState line;
  int refusals = 0;
  bool finished = false;
};

// Runs a script through editLine key by key, each step starting from the line the last one
// returned. The loop does not stop at a finishing key, so keys written after {Enter} would still
// be applied.
Typed edit(std::string_view script, LineState line = {}) {
  Typed typed;
  for (Key key : keys(script)) {
    EditStep step = editLine(std::move(line), key);
    // The line is taken back whatever the outcome, since it was moved into the call; a refused
    // step hands it back too.
    line = std::move(step.line);
    if (step.outcome == EditOutcome::refused) ++typed.refusals;
    if (step.outcome == EditOutcome::finished) typed.finished = true;
  }
  typed.line = line;
  return typed;
}

// One script typed on an empty line, with the line expected afterwards. The cursor counts from 0,
// so after "Get Key" it is 7, one past the last character.
struct EditCase {
  const char* what;
  const char* script;
  const char* text;
  int cursor;
  bool insert;
};

// GoogleTest finds this by its name and prints the description as the parameter, not the bytes of
// the struct.
void PrintTo(const EditCase& edit_case, std::ostream* out) { *out << edit_case.what; }

class KeyScripts : public ::testing::TestWithParam<EditCase> {};

// No script in this suite may be refused; keys with nothing to do, such as {Left} at the start,
// count as accepted.
TEST_P(KeyScripts, GiveTheLineAndCursorThePlayerSees) {
  const EditCase& edit_case = GetParam();
  const Typed typed = edit(edit_case.script);
  EXPECT_EQ(typed.line.text, edit_case.text) << edit_case.what;
  EXPECT_EQ(typed.line.cursor, edit_case.cursor) << edit_case.what;
  EXPECT_EQ(typed.line.insert, edit_case.insert) << edit_case.what;
  EXPECT_EQ(typed.refusals, 0) << edit_case.what;
}

// Tab stops lie 8 apart: after "abc" the cursor is at 3, so a tab writes five spaces to reach 8,
// and from 8 it goes on to 16. Word moves stop at word starts: in "one two  three" {CtrlRight}
// goes from 0 to 4 and then to 9, and past the last word it goes to the end of the line.
INSTANTIATE_TEST_SUITE_P(
    EveryKey, KeyScripts,
    ::testing::Values(
        EditCase{"typing appends", "Get Key", "Get Key", 7, false},
        EditCase{"overwrite replaces", "abc{Home}X", "Xbc", 1, false},
        EditCase{"overwrite at the end lengthens", "ab{Left}xy", "axy", 3, false},
        EditCase{"insert pushes the rest right", "abc{Home}{Ins}XY", "XYabc", 2, true},
        EditCase{"insert toggles back", "abc{Home}{Ins}{Ins}X", "Xbc", 1, false},
        EditCase{"backspace deletes before the cursor", "abcd{Left}{Left}{BS}", "acd", 1, false},
        EditCase{"backspace at the start deletes under the cursor", "abc{Home}{BS}", "bc", 0, false},
        EditCase{"backspace on an empty line", "{BS}", "", 0, false},
        EditCase{"backspace keeps the insert state", "abc{Ins}{BS}", "ab", 2, true},
        EditCase{"delete under the cursor", "abc{Home}{Del}", "bc", 0, false},
        EditCase{"delete at the end", "abc{Del}", "abc", 3, false},
        EditCase{"left at the start", "{Left}", "", 0, false},
        EditCase{"right moves", "abc{Home}{Right}", "abc", 1, false},
        EditCase{"right at the end adds a space", "ab{Right}{Right}", "ab  ", 4, false},
        EditCase{"home and end", "abc{Home}{End}", "abc", 3, false},
        EditCase{"ctrl+left to this word's start", "one two{Left}{CtrlLeft}", "one two", 4, false},
        EditCase{"ctrl+left over spaces", "one two  three{CtrlLeft}{CtrlLeft}", "one two  three", 4, false},
        EditCase{"ctrl+left at the first word", "one two{CtrlLeft}{CtrlLeft}{CtrlLeft}", "one two", 0, false},
        EditCase{"ctrl+right to the next word", "one two  three{Home}{CtrlRight}{CtrlRight}",
                 "one two  three", 9, false},
        EditCase{"ctrl+right past the last word", "one two{Home}{CtrlRight}{CtrlRight}", "one two", 7, false},
        EditCase{"ctrl+right from leading spaces", "  ab{Home}{CtrlRight}", "  ab", 2, false},
        EditCase{"ctrl+end cuts the rest", "abcdef{Home}{Right}{Right}{CtrlEnd}", "ab", 2, false},
        EditCase{"esc erases the line", "abc{Left}{Esc}", "", 0, false},
        EditCase{"typing after esc", "abc{Esc}x", "x", 1, false},
        EditCase{"tab from the start", "{Tab}", "        ", 8, false},
        EditCase{"tab to the next stop", "abc{Tab}x", "abc     x", 9, false},
        EditCase{"tab on a stop goes to the next", "abcdefgh{Tab}", "abcdefgh        ", 16, false},
        EditCase{"tab overwrites in overwrite state", "abcdefghij{Home}{Tab}", "        ij", 8, false},
        EditCase{"tab pushes in insert state", "abc{Home}{Ins}{Tab}", "        abc", 8, true},
        EditCase{"unknown keys are ignored", "a{Other}b", "ab", 2, false},
        EditCase{"control bytes are ignored",
                 "a\x07\x1b"
                 "b",
                 "ab", 2, false},
        EditCase{"code page 437 bytes are characters", "\xb3\xc4", "\xb3\xc4", 2, false}));

TEST(LineModes, EveryMoveAndCutReturnsToOverwrite) {
  for (const char* key :
       {"{Left}", "{Right}", "{Home}", "{End}", "{CtrlLeft}", "{CtrlRight}", "{CtrlEnd}", "{Esc}"}) {
    // {Left} puts the cursor at 1, between the two letters, so that the key under test has
    // something to move over or cut on either side.
    const Typed typed = edit(std::string("ab{Left}{Ins}") + key);
    EXPECT_FALSE(typed.line.insert) << key;
  }
}

// The cursor stands before the 'b' when Enter comes; the line must be neither split nor cut there.
TEST(LineModes, EnterFinishesAndLeavesTheLineAsItIs) {
  const Typed typed = edit("ab{Left}{Enter}");
  EXPECT_TRUE(typed.finished);
  EXPECT_EQ(typed.line.text, "ab");
}

// A script typed on a line of a given length, with the refusals and the length expected
// afterwards.
struct LimitCase {
  const char* what;
  int startLength;
  const char* script;  // typed after `startLength` characters 'a'
  int refusals;
  int lengthAfter;
};

void PrintTo(const LimitCase& limit, std::ostream* out) { *out << limit.what; }

class LengthLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LengthLimit, RefusesWhatWouldPass255Characters) {
  const LimitCase& limit = GetParam();
  // The leading 'a's go through the editor as keys too. No case starts with more than
  // maxLineLength of them, so a refusal counted can only come from the script.
  const Typed typed = edit(std::string(static_cast<std::size_t>(limit.startLength), 'a') + limit.script);
  EXPECT_EQ(typed.refusals, limit.refusals) << limit.what;
  EXPECT_EQ(static_cast<int>(typed.line.text.size()), limit.lengthAfter) << limit.what;
}

// A tab is refused whole, not shortened. From 247 the next stop is 248 and one space fits; from
// 248 it is 256, past the limit. With 250 characters and the cursor moved back to 248, overwriting
// does not help, as the tab would still end at 256. In the last case {BS} leaves 254, 'b' makes
// 255 again and 'c' is refused.
INSTANTIATE_TEST_SUITE_P(
    EdgesOf255, LengthLimit,
    ::testing::Values(
        LimitCase{"the 255th character fits", maxLineLength - 1, "b", 0, maxLineLength},
        LimitCase{"the 256th is refused", maxLineLength, "b", 1, maxLineLength},
        LimitCase{"each further one too", maxLineLength, "bcd", 3, maxLineLength},
        LimitCase{"overwrite in a full line is fine", maxLineLength, "{Home}b", 0, maxLineLength},
        LimitCase{"insert in a full line is refused", maxLineLength, "{Home}{Ins}b", 1, maxLineLength},
        LimitCase{"right at the end of a full line", maxLineLength, "{Right}", 1, maxLineLength},
        LimitCase{"a tab that fits", 247, "{Tab}", 0, 248},
        LimitCase{"a tab that would reach 256", 248, "{Tab}", 1, 248},
        LimitCase{"an overwriting tab near the end", 250, "{Left}{Left}{Tab}", 1, 250},
        LimitCase{"deleting makes room again", maxLineLength, "{BS}bc", 1, maxLineLength}));

TEST(LengthLimit, RefusalLeavesTextAndCursorUnchanged) {
  // Insert state matters here: in overwrite the 'b' would replace the character at 100 and be
  // accepted. The whole state is compared, so the insert flag has to survive as well.
  const LineState full{std::string(maxLineLength, 'a'), 100, true};
  const EditStep step = editLine(full, Key::character('b'));
  EXPECT_EQ(step.outcome, EditOutcome::refused);
  EXPECT_EQ(step.line, full);
}

// Whatever keys arrive, the cursor stays on the line and the line within its
// length: a long random key stream, checked after every key.
TEST(LineInvariants, HoldForAnyKeyStream) {
  // The fixed seed repeats the same stream on each run, so a failure can be reproduced.
  std::mt19937 generator(20240601);
  // The range ends at KeyKind::other, so a kind declared after it would not be drawn.
  std::uniform_int_distribution<int> kindOf(0, static_cast<int>(KeyKind::other));
  std::uniform_int_distribution<int> byteOf(0, 255);
  LineState line;
  std::size_t longest = 0;
  for (int step = 0; step < 200000; ++step) {
    // Mostly characters, and the keys that wipe the line seldom, so that the
    // line often reaches its limit.
    KeyKind kind = step % 10 != 0 ? KeyKind::character : static_cast<KeyKind>(kindOf(generator));
    const bool wipes = kind == KeyKind::escape || kind == KeyKind::ctrlEnd;
    // A drawn wiping key is kept only at every 500th step and becomes a tab otherwise, which
    // lengthens the line instead.
    if (wipes && step % 500 != 0) kind = KeyKind::tab;
    // Character keys take any byte, control bytes included; other kinds carry 0.
    const Key key{
        kind, kind == KeyKind::character ? static_cast<std::uint8_t>(byteOf(generator)) : std::uint8_t{0}};
    line = editLine(std::move(line), key).line;
    // ASSERT ends the test at the first broken line, because the later steps would only build on
    // it.
    ASSERT_GE(line.cursor, 0);
    ASSERT_LE(line.cursor, static_cast<int>(line.text.size()));
    ASSERT_LE(line.text.size(), 255u);
    longest = std::max(longest, line.text.size());
  }
  EXPECT_EQ(longest, 255u);  // the stream did reach the limit
}

}  // namespace
