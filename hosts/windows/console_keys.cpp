#include "hosts/windows/console_keys.h"

#include "hosts/shared/cp437/cp437.h"

namespace winconsole {

namespace {

bool ctrlHeld(std::uint32_t state) { return (state & (leftCtrlPressed | rightCtrlPressed)) != 0; }
bool altHeld(std::uint32_t state) { return (state & (leftAltPressed | rightAltPressed)) != 0; }

bool isModifierOnly(std::uint16_t virtualKey) {
  switch (virtualKey) {
    case vkShift:
    case vkControl:
    case vkMenu:
    case vkCapital:
    case vkNumLock:
    case vkScroll: return true;
    default: return false;
  }
}

// The editing keys, told by their virtual key whatever character they carry
// (Enter carries a carriage return, Backspace a backspace, Tab a tab).
std::optional<KeyKind> editingKeyOf(std::uint16_t virtualKey, bool ctrl) {
  switch (virtualKey) {
    case vkReturn: return KeyKind::enter;
    case vkBack: return KeyKind::backspace;
    case vkTab: return KeyKind::tab;
    case vkEscape: return KeyKind::escape;
    case vkInsert: return KeyKind::insert;
    case vkDelete: return KeyKind::deleteKey;
    case vkHome: return KeyKind::home;
    case vkLeft: return ctrl ? KeyKind::ctrlLeft : KeyKind::left;
    case vkRight: return ctrl ? KeyKind::ctrlRight : KeyKind::right;
    case vkEnd: return ctrl ? KeyKind::ctrlEnd : KeyKind::end;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<Key> keyOf(const ConsoleKeyEvent& event) {
  if (!event.keyDown || isModifierOnly(event.virtualKey)) return std::nullopt;
  if (event.virtualKey == 0 && event.character == 0) return std::nullopt;
  const bool ctrl = ctrlHeld(event.controlState);
  // Ctrl+C normally reaches the game through the console's control handler;
  // it comes as a key only while the console's processed input is off.
  if (event.character == 0x03 || (ctrl && event.virtualKey == vkC)) return Key::of(KeyKind::ctrlBreak);
  if (const auto kind = editingKeyOf(event.virtualKey, ctrl)) return Key::of(*kind);
  // Alt with a key typed nothing on the PC. AltGr is Ctrl+Alt to the
  // console, and the character it types is the one to take; Ctrl with a
  // letter types a control code, which is no character of the line.
  if (event.character != 0 && !(altHeld(event.controlState) && !ctrl)) {
    if (const auto byte = cp437FromUnicode(event.character)) return Key::character(*byte);
  }
  return Key::of(KeyKind::other);
}

}  // namespace winconsole
