/*
 * Checks decodeInput mainly through one table, where each row pairs a terminal input with the PC
 * key or action it must become. An input is a number plus a flag telling curses key codes from
 * typed characters, and small builders keep the rows short. The Ctrl keys with arrows or End are
 * matched through extraCodes, which the caller passes in. The last two tests cover one number
 * arriving as both kinds of input, and an empty list of extra codes.
 */
#include "hosts/terminal/key_decoding.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Codes as curses would hand them out for terminfo's extended key names.
const ExtraKeyCodes extraCodes{{600, KeyKind::ctrlLeft}, {601, KeyKind::ctrlRight}, {602, KeyKind::ctrlEnd}};

struct Case {
  std::string what;
  TerminalInput input;
  DecodedInput expected;
};

// The flag is true for a curses key code and false for a typed character; the number alone is
// ambiguous, as the two ranges overlap.
TerminalInput keyCode(int code) { return {true, static_cast<std::uint32_t>(code)}; }
TerminalInput typed(std::uint32_t character) { return {false, character}; }
DecodedInput key(KeyKind kind) { return {InputAction::key, Key::of(kind)}; }
// Takes a code page 437 byte, not a Unicode number: é is typed as U+00E9 but expected as 130,
// which is 0x82.
DecodedInput character(std::uint8_t byte) { return {InputAction::key, Key::character(byte)}; }

TEST(KeyDecoding, TerminalInputBecomesThePcKey) {
  const std::vector<Case> cases{
      {"Left", keyCode(KEY_LEFT), key(KeyKind::left)},
      {"Right", keyCode(KEY_RIGHT), key(KeyKind::right)},
      {"Home", keyCode(KEY_HOME), key(KeyKind::home)},
      {"keypad Home", keyCode(KEY_A1), key(KeyKind::home)},
      {"End", keyCode(KEY_END), key(KeyKind::end)},
      {"keypad End", keyCode(KEY_C1), key(KeyKind::end)},
      {"Delete", keyCode(KEY_DC), key(KeyKind::deleteKey)},
      {"Insert", keyCode(KEY_IC), key(KeyKind::insert)},
      {"Backspace as its key code", keyCode(KEY_BACKSPACE), key(KeyKind::backspace)},
      {"Backspace as DEL", typed(0x7F), key(KeyKind::backspace)},
      {"Backspace as Ctrl+H", typed(0x08), key(KeyKind::backspace)},
      {"Enter as CR", typed('\r'), key(KeyKind::enter)},
      {"Enter as LF", typed('\n'), key(KeyKind::enter)},
      {"the keypad's Enter", keyCode(KEY_ENTER), key(KeyKind::enter)},
      {"Tab", typed('\t'), key(KeyKind::tab)},
      {"Esc", typed(0x1B), key(KeyKind::escape)},
      {"Ctrl+C", typed(0x03), key(KeyKind::ctrlBreak)},
      {"Ctrl+Left by terminfo", keyCode(600), key(KeyKind::ctrlLeft)},
      {"Ctrl+Right by terminfo", keyCode(601), key(KeyKind::ctrlRight)},
      {"Ctrl+End by terminfo", keyCode(602), key(KeyKind::ctrlEnd)},
      {"Ctrl+Z", typed(0x1A), {InputAction::suspend, {}}},
      {"a resize", keyCode(KEY_RESIZE), {InputAction::resize, {}}},
      {"a function key", keyCode(KEY_F(1)), key(KeyKind::other)},
      {"a key code nobody defined", keyCode(603), key(KeyKind::other)},
      {"another control key", typed(0x01), key(KeyKind::other)},
      {"a letter", typed('a'), character('a')},
      {"a space", typed(' '), character(' ')},
      {"a tilde", typed('~'), character('~')},
      {"e acute", typed(U'\u00E9'), character(130)},
      {"y diaeresis", typed(U'\u00FF'), character(152)},
      {"a no-break space", typed(U'\u00A0'), character(255)},
      {"a CJK character", typed(U'\u4E2D'), key(KeyKind::other)},
      {"the PC's picture for byte 1", typed(U'\u263A'), key(KeyKind::other)},
  };
  // All rows share this line, so the row's name in the message tells which one failed; EXPECT_EQ
  // lets the rest still run.
  for (const Case& c : cases) EXPECT_EQ(decodeInput(c.input, extraCodes), c.expected) << c.what;
}

TEST(KeyDecoding, KeyCodesAndCharactersOfTheSameNumberDiffer) {
  // KEY_LEFT's number is a CJK character when it comes typed, not a key code.
  EXPECT_EQ(decodeInput(typed(KEY_LEFT), extraCodes), key(KeyKind::other));
  // The reverse case: 97 is the letter a when typed, but no known key as a key code.
  EXPECT_EQ(decodeInput(keyCode('a'), extraCodes), key(KeyKind::other));
}

// 600 means Ctrl+Left in the table above just because extraCodes says so; here it falls through to
// other.
TEST(KeyDecoding, WithoutExtendedNamesTheCtrlKeysAreUnknown) {
  EXPECT_EQ(decodeInput(keyCode(600), {}), key(KeyKind::other));
}

}  // namespace
