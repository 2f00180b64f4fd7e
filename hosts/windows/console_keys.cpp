#include "hosts/windows/console_keys.h"

#include "hosts/shared/cp437/cp437.h"

namespace windows {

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

// The keypad's digits as they come while Alt is held to type a character by
// its code: VK_NUMPAD0-9 with Num Lock on, the keypad's editing keys without
// it (told from the grey ones by the missing enhanced flag).
bool isKeypadDigit(const ConsoleKeyEvent& event) {
  if (event.virtualKey >= vkNumpad0 && event.virtualKey <= vkNumpad9) return true;
  if ((event.controlState & enhancedKey) != 0) return false;
  switch (event.virtualKey) {
    case vkInsert:
    case vkEnd:
    case vkDown:
    case vkNext:
    case vkLeft:
    case vkClear:
    case vkRight:
    case vkHome:
    case vkUp:
    case vkPrior: return true;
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

// The control codes that were editing keys on the PC whatever key typed
// them: Ctrl+H is Backspace, Ctrl+I Tab, Ctrl+M Enter and Ctrl+[ Esc.
std::optional<KeyKind> controlCodeKeyOf(char16_t character) {
  switch (character) {
    case u'\b': return KeyKind::backspace;
    case u'\t': return KeyKind::tab;
    case u'\r': return KeyKind::enter;
    case u'\x1b': return KeyKind::escape;
    default: return std::nullopt;
  }
}

Key characterKeyOf(char16_t character) {
  if (const auto byte = cp437FromUnicode(character)) return Key::character(*byte);
  return Key::of(KeyKind::other);
}

}  // namespace

std::optional<Key> keyOf(const ConsoleKeyEvent& event) {
  // A character typed by its code on the keypad (Alt+130), or pasted where
  // the layout has no key for it, comes with the release of Alt.
  if (!event.keyDown) {
    if (event.virtualKey == vkMenu && event.character != 0) return characterKeyOf(event.character);
    return std::nullopt;
  }
  if (isModifierOnly(event.virtualKey)) return std::nullopt;
  if (event.virtualKey == 0 && event.character == 0) return std::nullopt;
  const bool ctrl = ctrlHeld(event.controlState);
  const bool alt = altHeld(event.controlState);
  // AltGr reaches the console as Ctrl+Alt, so a key that carries a character
  // with both held types that character (AltGr+C is & on a Czech keyboard).
  // Only Ctrl without Alt is the PC's Ctrl.
  const bool altGr = ctrl && alt && event.character >= u' ';
  if (altGr) return characterKeyOf(event.character);
  if (alt && !ctrl && isKeypadDigit(event)) return std::nullopt;  // part of an Alt+code
  // Ctrl+C normally reaches the game through the console's control handler;
  // it comes as a key only while the console's processed input is off.
  if (!alt && (event.character == 0x03 || (ctrl && event.virtualKey == vkC)))
    return Key::of(KeyKind::ctrlBreak);
  if (const auto kind = editingKeyOf(event.virtualKey, ctrl)) return Key::of(*kind);
  // Alt with a key typed nothing on the PC; Ctrl with a letter types a
  // control code, of which only the editing keys' count.
  if (alt || event.character == 0) return Key::of(KeyKind::other);
  if (const auto kind = controlCodeKeyOf(event.character)) return Key::of(*kind);
  return characterKeyOf(event.character);
}

}  // namespace windows
