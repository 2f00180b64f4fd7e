/*
 * Hands console key events to keyOf one at a time and compares the key each gives. Three results
 * are kept apart: a key or character the game can use, KeyKind::other for a press that means
 * nothing to it, and no value for an event that is not a key press at all. The tables go from the
 * plain editing keys to the cases where Ctrl, Alt, the keypad and the character sent with the
 * event compete.
 */
#include "hosts/windows/console_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace windows;

namespace {

struct Case {
  const char* what;
  // Written as pressed or released, virtual key, UTF-16 character, and the state of the control
  // keys.
  ConsoleKeyEvent event;
  // Empty means that the event gives no key, which differs from KeyKind::other, a key that was
  // pressed.
  std::optional<Key> expected;
};

constexpr std::uint32_t leftCtrl = leftCtrlPressed;
constexpr std::uint32_t rightCtrl = rightCtrlPressed;
// Windows sets this flag for the grey editing keys and the keypad's Enter, but not for the
// keypad's own arrows, Home and End. It matters only once Alt is held, as the keypad codes below
// show.
constexpr std::uint32_t enhanced = enhancedKey;

Key kind(KeyKind k) { return Key::of(k); }

TEST(ConsoleKeys, EditingKeysByTheirVirtualKey) {
  // The flag for enhanced keys makes no difference here: grey Left and keypad Left give the same
  // key. Either Ctrl turns Left and Right into their Ctrl forms, but Home has none and stays Home,
  // and Shift is ignored.
  const std::vector<Case> cases{
      {"Enter", {true, vkReturn, u'\r', 0}, kind(KeyKind::enter)},
      {"keypad Enter", {true, vkReturn, u'\r', enhanced}, kind(KeyKind::enter)},
      {"Backspace", {true, vkBack, u'\b', 0}, kind(KeyKind::backspace)},
      {"Tab", {true, vkTab, u'\t', 0}, kind(KeyKind::tab)},
      {"Esc", {true, vkEscape, u'\x1b', 0}, kind(KeyKind::escape)},
      {"Insert", {true, vkInsert, 0, enhanced}, kind(KeyKind::insert)},
      {"Delete", {true, vkDelete, 0, enhanced}, kind(KeyKind::deleteKey)},
      {"Home", {true, vkHome, 0, enhanced}, kind(KeyKind::home)},
      {"End", {true, vkEnd, 0, enhanced}, kind(KeyKind::end)},
      {"Left", {true, vkLeft, 0, enhanced}, kind(KeyKind::left)},
      {"Right", {true, vkRight, 0, enhanced}, kind(KeyKind::right)},
      {"keypad Left, Num Lock off", {true, vkLeft, 0, 0}, kind(KeyKind::left)},
      {"keypad End, Num Lock off", {true, vkEnd, 0, 0}, kind(KeyKind::end)},
      {"Ctrl+Left", {true, vkLeft, 0, enhanced | leftCtrl}, kind(KeyKind::ctrlLeft)},
      {"Ctrl+Right, right Ctrl", {true, vkRight, 0, enhanced | rightCtrl}, kind(KeyKind::ctrlRight)},
      {"Ctrl+End", {true, vkEnd, 0, enhanced | leftCtrl}, kind(KeyKind::ctrlEnd)},
      {"Ctrl+Home is Home", {true, vkHome, 0, enhanced | leftCtrl}, kind(KeyKind::home)},
      {"Shift+Left is Left", {true, vkLeft, 0, enhanced | shiftPressed}, kind(KeyKind::left)},
  };
  for (const Case& c : cases) EXPECT_EQ(keyOf(c.event), c.expected) << c.what;
}

TEST(ConsoleKeys, CharactersThatCodePage437Holds) {
  // The character decides here, not the virtual key: e acute gives 0x82 from key 0xDE and from key
  // 0 alike. Alt without Ctrl makes a press KeyKind::other even when a character comes with it, as
  // with x, while right Alt and left Ctrl together let @ through. A character that code page 437
  // lacks is still a press, so it gives KeyKind::other rather than nothing.
  const std::vector<Case> cases{
      {"a", {true, 0x41, u'a', 0}, Key::character('a')},
      {"Shift+A", {true, 0x41, u'A', shiftPressed}, Key::character('A')},
      {"space", {true, 0x20, u' ', 0}, Key::character(' ')},
      {"e acute", {true, 0xDE, u'\u00e9', 0}, Key::character(0x82)},
      {"pound sign", {true, 0x33, u'\u00a3', shiftPressed}, Key::character(0x9C)},
      {"sent with no virtual key", {true, 0, u'\u00e9', 0}, Key::character(0x82)},
      // AltGr reaches the console as Ctrl+Alt: the character counts.
      {"AltGr+Q on a German keyboard", {true, 0x51, u'@', rightAltPressed | leftCtrl}, Key::character('@')},
      {"Euro sign, not in the code page",
       {true, 0x45, u'\u20ac', rightAltPressed | leftCtrl},
       kind(KeyKind::other)},
      {"Ctrl+A types a control code", {true, 0x41, u'\x01', leftCtrl}, kind(KeyKind::other)},
      {"Alt+X types nothing", {true, 0x58, u'x', leftAltPressed}, kind(KeyKind::other)},
      {"right Alt+X, where it is no AltGr", {true, 0x58, u'x', rightAltPressed}, kind(KeyKind::other)},
      {"F1", {true, 0x70, 0, 0}, kind(KeyKind::other)},
      {"Up", {true, 0x26, 0, enhanced}, kind(KeyKind::other)},
  };
  for (const Case& c : cases) EXPECT_EQ(keyOf(c.event), c.expected) << c.what;
}

TEST(ConsoleKeys, CtrlCIsTheBreakKeyOnlyWithoutAlt) {
  // Ctrl with the C key is enough for a break, even when the character is 0. With Alt held as
  // well, the character decides again: & is typed, while 0 or the control code 3 gives
  // KeyKind::other.
  const std::vector<Case> cases{
      // With processed input off the console hands Ctrl+C over as a key.
      {"Ctrl+C", {true, vkC, u'\x03', leftCtrl}, kind(KeyKind::ctrlBreak)},
      {"right Ctrl+C, no character", {true, vkC, 0, rightCtrl}, kind(KeyKind::ctrlBreak)},
      {"c", {true, vkC, u'c', 0}, Key::character('c')},
      // AltGr is right Alt with left Ctrl: on Czech, Hungarian and Slovak
      // keyboards AltGr+C types &, a character like any other.
      {"AltGr+C typing &", {true, vkC, u'&', rightAltPressed | leftCtrl}, Key::character('&')},
      {"Ctrl+Alt+C typing nothing", {true, vkC, 0, leftAltPressed | leftCtrl}, kind(KeyKind::other)},
      {"Ctrl+Alt+C with the control code",
       {true, vkC, u'\x03', leftAltPressed | leftCtrl},
       kind(KeyKind::other)},
  };
  for (const Case& c : cases) EXPECT_EQ(keyOf(c.event), c.expected) << c.what;
}

TEST(ConsoleKeys, ControlCodesOfThePcsEditingKeys) {
  // Ctrl with a letter sends the low five bits of its code: H is 0x48, which gives 8, the code of
  // Backspace. J gives 10, which is none of the editing keys' codes, so it ends as KeyKind::other.
  // The virtual key is the letter's in these events, so the key has to be recognised by its
  // character.
  const std::vector<Case> cases{
      {"Ctrl+H is Backspace", {true, 0x48, u'\b', leftCtrl}, kind(KeyKind::backspace)},
      {"Ctrl+I is Tab", {true, 0x49, u'\t', leftCtrl}, kind(KeyKind::tab)},
      {"Ctrl+M is Enter", {true, 0x4D, u'\r', rightCtrl}, kind(KeyKind::enter)},
      {"Ctrl+[ is Esc", {true, 0xDB, u'\x1b', leftCtrl}, kind(KeyKind::escape)},
      {"Ctrl+J types nothing", {true, 0x4A, u'\n', leftCtrl}, kind(KeyKind::other)},
      {"Alt+H types nothing", {true, 0x48, u'h', leftAltPressed}, kind(KeyKind::other)},
  };
  for (const Case& c : cases) EXPECT_EQ(keyOf(c.event), c.expected) << c.what;
}

// Alt held, a code typed on the keypad, Alt released: the console hands the
// character over with the release of Alt (and so do pasted characters the
// layout has no key for). The digits themselves type nothing, with Num Lock
// on (VK_NUMPAD) or off (the keypad's editing keys).
TEST(ConsoleKeys, CharactersTypedByTheirCodeOnTheKeypad) {
  constexpr std::uint32_t alt = leftAltPressed;
  // Releasing Alt is the one release that can give a key, and only when it carries a character.
  // Alt+130 brings e acute, which goes back to byte 130, or 0x82. While Alt is down, End without
  // the enhanced flag is a digit of the code and gives nothing; with the flag it is the grey key
  // and still counts.
  const std::vector<Case> cases{
      {"Alt+130 released: e acute", {false, vkMenu, u'\u00e9', 0}, Key::character(0x82)},
      {"Alt+152 released: y diaeresis", {false, vkMenu, u'\u00ff', 0}, Key::character(0x98)},
      {"Alt+0128 released: the Euro sign", {false, vkMenu, u'\u20ac', 0}, kind(KeyKind::other)},
      {"Alt released after nothing", {false, vkMenu, 0, 0}, std::nullopt},
      {"Alt pressed", {true, vkMenu, 0, alt}, std::nullopt},
      {"keypad 1, Num Lock on", {true, 0x61, 0, alt}, std::nullopt},
      {"keypad 1, Num Lock off", {true, vkEnd, 0, alt}, std::nullopt},
      {"keypad 4, Num Lock off", {true, vkLeft, 0, alt}, std::nullopt},
      {"keypad 5, Num Lock off", {true, vkClear, 0, alt}, std::nullopt},
      {"grey End with Alt is still End", {true, vkEnd, 0, alt | enhanced}, kind(KeyKind::end)},
      {"keypad End without Alt is End", {true, vkEnd, 0, 0}, kind(KeyKind::end)},
      {"another key released with a character", {false, 0x41, u'a', 0}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(keyOf(c.event), c.expected) << c.what;
}

TEST(ConsoleKeys, EventsThatAreNoKeyPress) {
  // These have to come out empty and not as KeyKind::other, or letting go of a key or holding
  // Shift would count as a press. The last event has neither a virtual key nor a character; with a
  // character, as in the e acute case above, key 0 does count.
  const std::vector<Case> cases{
      {"release of a", {false, 0x41, u'a', 0}, std::nullopt},
      {"release of Enter", {false, vkReturn, u'\r', 0}, std::nullopt},
      {"Shift alone", {true, vkShift, 0, shiftPressed}, std::nullopt},
      {"Ctrl alone", {true, vkControl, 0, leftCtrl}, std::nullopt},
      {"Alt alone", {true, vkMenu, 0, leftAltPressed}, std::nullopt},
      {"Caps Lock", {true, vkCapital, 0, 0x80}, std::nullopt},
      {"Num Lock", {true, vkNumLock, 0, enhanced}, std::nullopt},
      // What wine's console sends for a key sequence it cannot make out.
      {"empty event", {true, 0, 0, 0}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(keyOf(c.event), c.expected) << c.what;
}

}  // namespace
