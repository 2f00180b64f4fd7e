/*
 * Checks which browser key events the game takes as PC keys and which stay with the browser, and
 * that a key survives being turned into a number and back. The first two tests run tables of
 * events through mapKeyEvent, one for each route, and several keys appear in both with different
 * modifiers. The last test needs no events: it sends keys through keyCodeOf and keyOfCode.
 */
#include "hosts/browser/key_mapping.h"
#include "hosts/browser/key_code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Route and key are compared together, and the description is printed when a case fails.
struct Case {
  std::string what;
  BrowserKeyEvent event;
  MappedKey expected;
};

// After the key's name the event's flags come in the order Ctrl, Alt, Cmd, selection present,
// Shift, as the cases below use them; those left out keep their defaults.
BrowserKeyEvent plain(std::string_view key) { return {key}; }
BrowserKeyEvent withCtrl(std::string_view key) { return {key, true}; }
MappedKey game(KeyKind kind) { return {KeyRoute::game, Key::of(kind)}; }
MappedKey character(std::uint8_t byte) { return {KeyRoute::game, Key::character(byte)}; }
// An event left to the browser must also carry a default key, since the comparison covers both
// fields.
const MappedKey browser{KeyRoute::browser, {}};

TEST(KeyMapping, KeyboardEventsBecomeThePcKeys) {
  // Characters go by their code page 437 byte, so e acute is 130 and the corner is 191. A
  // character without a typable byte still goes to the game, as KeyKind::other, and so do Up and
  // Page Down, which keeps them from moving the page. AltGr arrives as Ctrl and Alt together, so
  // that pair with a printable character is typing, not a shortcut.
  const std::vector<Case> cases{
      {"a letter", plain("a"), character('a')},
      {"a capital", plain("Q"), character('Q')},
      {"a capital with Shift", {"Q", false, false, false, false, true}, character('Q')},
      {"a space", plain(" "), character(' ')},
      {"a less-than sign", plain("<"), character('<')},
      {"e acute", plain("\u00E9"), character(130)},
      {"y diaeresis", plain("\u00FF"), character(152)},
      {"a box-drawing corner", plain("\u2510"), character(191)},
      {"the euro sign, which the code page lacks", plain("\u20AC"), game(KeyKind::other)},
      {"the PC's picture for byte 1", plain("\u263A"), game(KeyKind::other)},
      {"AltGr+Q making an at sign", {"@", true, true}, character('@')},
      {"Enter", plain("Enter"), game(KeyKind::enter)},
      {"Backspace", plain("Backspace"), game(KeyKind::backspace)},
      {"Delete", plain("Delete"), game(KeyKind::deleteKey)},
      {"Insert", plain("Insert"), game(KeyKind::insert)},
      {"Left", plain("ArrowLeft"), game(KeyKind::left)},
      {"Right", plain("ArrowRight"), game(KeyKind::right)},
      {"Home", plain("Home"), game(KeyKind::home)},
      {"End", plain("End"), game(KeyKind::end)},
      {"Ctrl+Left", withCtrl("ArrowLeft"), game(KeyKind::ctrlLeft)},
      {"Ctrl+Right", withCtrl("ArrowRight"), game(KeyKind::ctrlRight)},
      {"Ctrl+End", withCtrl("End"), game(KeyKind::ctrlEnd)},
      {"Esc", plain("Escape"), game(KeyKind::escape)},
      {"Tab, kept from moving the focus", plain("Tab"), game(KeyKind::tab)},
      {"Ctrl+C", withCtrl("c"), game(KeyKind::ctrlBreak)},
      {"Ctrl+C with Shift", withCtrl("C"), game(KeyKind::ctrlBreak)},
      {"Ctrl+Break", withCtrl("Cancel"), game(KeyKind::ctrlBreak)},
      {"Up, which would scroll the page", plain("ArrowUp"), game(KeyKind::other)},
      {"Page Down", plain("PageDown"), game(KeyKind::other)},
      {"Ctrl+Home, no key of the editor", withCtrl("Home"), game(KeyKind::other)},
  };
  for (const Case& c : cases) EXPECT_EQ(mapKeyEvent(c.event), c.expected) << c.what;
}

TEST(KeyMapping, TheBrowserKeepsItsShortcutsAndKeysThatTypeNothing) {
  // Modifiers decide here: Tab, Enter, Left and Ctrl+C all belong to the game in the table above,
  // but Alt, Cmd, Shift on Tab or a selection to copy hands them back. With Option the event names
  // an e acute, which would be byte 130 if it came without Alt.
  const std::vector<Case> cases{
      {"Ctrl+C copying a selection", {"c", true, false, false, true}, browser},
      {"Ctrl+R", withCtrl("r"), browser},
      {"Ctrl+W", withCtrl("w"), browser},
      {"Ctrl+Tab", withCtrl("Tab"), browser},
      {"Alt+Tab", {"Tab", false, true}, browser},
      {"Shift+Tab, to the page's controls", {"Tab", false, false, false, false, true}, browser},
      {"Alt+Left, back", {"ArrowLeft", false, true}, browser},
      {"Alt+D, the address bar", {"d", false, true}, browser},
      {"Alt+F, the menu", {"f", false, true}, browser},
      {"Alt+Shift+F", {"F", false, true, false, false, true}, browser},
      {"Alt+Enter", {"Enter", false, true}, browser},
      {"Option+E on a Mac, which types through text input", {"\u00E9", false, true}, browser},
      {"Cmd+Q", {"q", false, false, true}, browser},
      {"Cmd+Left", {"ArrowLeft", false, false, true}, browser},
      {"F5", plain("F5"), browser},
      {"F12", plain("F12"), browser},
      {"Shift alone", plain("Shift"), browser},
      {"Control alone", plain("Control"), browser},
      {"a dead key", plain("Dead"), browser},
      {"a touch keyboard's unnamed key", plain("Unidentified"), browser},
      {"no name at all", plain(""), browser},
  };
  for (const Case& c : cases) EXPECT_EQ(mapKeyEvent(c.event), c.expected) << c.what;
}

}  // namespace

namespace {

TEST(KeyCode, EveryKeyCrossesToThePageAndBackUnchanged) {
  // The loop ends at KeyKind::other, so it relies on that being the last kind; one declared after
  // it would not be tried.
  for (int kind = 0; kind <= static_cast<int>(KeyKind::other); ++kind) {
    // A character key also needs its byte, so this kind is left to the second loop.
    if (static_cast<KeyKind>(kind) == KeyKind::character) continue;
    const Key key = Key::of(static_cast<KeyKind>(kind));
    EXPECT_EQ(keyOfCode(keyCodeOf(key)), key) << kind;
  }
  for (int byte = 0; byte < 256; ++byte) {
    const Key key = Key::character(static_cast<std::uint8_t>(byte));
    EXPECT_GE(keyCodeOf(key), 0) << "no code of a key is the page's 'none'";
    // Because each key must come back as itself, no two keys can share a code.
    EXPECT_EQ(keyOfCode(keyCodeOf(key)), key) << byte;
  }
}

}  // namespace
