#include "hosts/browser/key_mapping.h"

#include <string>

#include "hosts/shared/cp437/cp437.h"

namespace {

constexpr MappedKey toGame(KeyKind kind) { return {KeyRoute::game, Key::of(kind)}; }
constexpr MappedKey toBrowser() { return {}; }

struct NamedKey {
  std::string_view name;
  KeyKind plain;
  KeyKind withCtrl;
};

// Named keys the game knows. Keys that only move the page (the up and down
// arrows, Page Up and Down) reach the game as keys it ignores, so that they
// neither scroll the page nor go unseen by a pause.
constexpr NamedKey namedKeys[] = {
    {"Enter", KeyKind::enter, KeyKind::other},
    {"Backspace", KeyKind::backspace, KeyKind::other},
    {"Delete", KeyKind::deleteKey, KeyKind::other},
    {"Insert", KeyKind::insert, KeyKind::other},
    {"ArrowLeft", KeyKind::left, KeyKind::ctrlLeft},
    {"ArrowRight", KeyKind::right, KeyKind::ctrlRight},
    {"Home", KeyKind::home, KeyKind::other},
    {"End", KeyKind::end, KeyKind::ctrlEnd},
    {"Escape", KeyKind::escape, KeyKind::other},
    {"Tab", KeyKind::tab, KeyKind::tab},
    {"ArrowUp", KeyKind::other, KeyKind::other},
    {"ArrowDown", KeyKind::other, KeyKind::other},
    {"PageUp", KeyKind::other, KeyKind::other},
    {"PageDown", KeyKind::other, KeyKind::other},
    {"Cancel", KeyKind::ctrlBreak, KeyKind::ctrlBreak},  // Ctrl+Break on a full keyboard
};

MappedKey mapNamedKey(const BrowserKeyEvent& event) {
  // Ctrl+Tab switches tabs; Shift+Tab takes the focus back to the page's
  // controls (the sound toggle), as in any page.
  if (event.key == "Tab" && (event.ctrl || event.shift)) return toBrowser();
  if (event.meta) return toBrowser();
  for (const NamedKey& named : namedKeys)
    if (named.name == event.key) return toGame(event.ctrl ? named.withCtrl : named.plain);
  return toBrowser();  // function keys, modifiers alone, "Dead", "Unidentified", ...
}

// Ctrl without Alt makes a shortcut; Ctrl with Alt is AltGr on many layouts,
// which types a character.
bool isShortcut(const BrowserKeyEvent& event) { return event.meta || (event.ctrl && !event.alt); }

}  // namespace

MappedKey mapKeyEvent(const BrowserKeyEvent& event) {
  // Alt without Ctrl belongs to the browser: Alt+Left goes back, Alt+D and
  // Alt+F reach the address bar and the menu. (The PC's game typed nothing
  // with Alt.) Where Alt types a character instead (Option on a Mac), the
  // browser's own text input brings it in.
  if (event.alt && !event.ctrl) return toBrowser();
  const std::u32string characters = codePointsOf(event.key);
  if (characters.size() != 1) return mapNamedKey(event);
  const char32_t character = characters.front();
  if (event.ctrl && !event.alt && !event.meta && (character == U'c' || character == U'C')) {
    // With text selected Ctrl+C copies it, as everywhere else in a browser.
    return event.textSelected ? toBrowser() : toGame(KeyKind::ctrlBreak);
  }
  if (isShortcut(event)) return toBrowser();
  if (auto byte = cp437FromUnicode(character)) return {KeyRoute::game, Key::character(*byte)};
  return toGame(KeyKind::other);  // a character the code page lacks, such as the euro sign
}
