#include "hosts/windows/console_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace winconsole;

namespace {

struct Case {
  const char* what;
  ConsoleKeyEvent event;
  std::optional<Key> expected;
};

constexpr std::uint32_t leftCtrl = leftCtrlPressed;
constexpr std::uint32_t rightCtrl = rightCtrlPressed;
constexpr std::uint32_t enhanced = enhancedKey;

Key kind(KeyKind k) { return Key::of(k); }

TEST(ConsoleKeys, EditingKeysByTheirVirtualKey) {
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

TEST(ConsoleKeys, CtrlCIsTheBreakKey) {
  // With processed input off the console hands Ctrl+C over as a key.
  EXPECT_EQ(keyOf({true, vkC, u'\x03', leftCtrl}), kind(KeyKind::ctrlBreak));
  EXPECT_EQ(keyOf({true, vkC, 0, rightCtrl}), kind(KeyKind::ctrlBreak));
  EXPECT_EQ(keyOf({true, vkC, u'c', 0}), Key::character('c'));
}

TEST(ConsoleKeys, EventsThatAreNoKeyPress) {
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
