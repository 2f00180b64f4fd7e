/*
 * Sends key codes through a fixed switch and then the caller's table, control bytes through a
 * second switch, and other characters through the code page lookup. What none of them recognises
 * becomes KeyKind::other, so every call yields a result.
 */
#include "hosts/terminal/key_decoding.h"

#include <curses.h>

#include "hosts/cp437/cp437.h"

namespace {

constexpr DecodedInput keyOf(KeyKind kind) { return {InputAction::key, Key::of(kind)}; }

DecodedInput decodeKeyCode(int code, const ExtraKeyCodes& extra) {
  switch (code) {
    case KEY_LEFT: return keyOf(KeyKind::left);
    case KEY_RIGHT: return keyOf(KeyKind::right);
    case KEY_HOME:
    case KEY_A1:    // the keypad's Home
    case KEY_FIND:  // Home on terminals that send the VT220's Find
      return keyOf(KeyKind::home);
    case KEY_END:
    case KEY_C1:
    case KEY_SELECT: return keyOf(KeyKind::end);
    case KEY_DC: return keyOf(KeyKind::deleteKey);
    case KEY_IC: return keyOf(KeyKind::insert);
    case KEY_BACKSPACE: return keyOf(KeyKind::backspace);
    case KEY_ENTER: return keyOf(KeyKind::enter);
    case KEY_RESIZE: return {InputAction::resize, {}};
    default: break;
  }
  // Searched only after the fixed cases, so an entry cannot override them; the first match wins if
  // a code is listed twice.
  for (const auto& [extraCode, kind] : extra)
    if (extraCode == code) return keyOf(kind);
  return keyOf(KeyKind::other);
}

DecodedInput decodeControl(std::uint32_t byte) {
  switch (byte) {
    case 0x03: return keyOf(KeyKind::ctrlBreak);
    case 0x08:
    case 0x7F: return keyOf(KeyKind::backspace);
    case 0x09: return keyOf(KeyKind::tab);
    case 0x0A:
    case 0x0D: return keyOf(KeyKind::enter);
    case 0x1A: return {InputAction::suspend, {}};
    case 0x1B: return keyOf(KeyKind::escape);
    default: return keyOf(KeyKind::other);
  }
}

}  // namespace

DecodedInput decodeInput(TerminalInput input, const ExtraKeyCodes& extra) {
  // The flag must decide, since the numbers overlap: ncurses's KEY_LEFT, 260, is also the
  // character U+0104.
  if (input.isKeyCode) return decodeKeyCode(static_cast<int>(input.value), extra);
  // Tested before the code page lookup, so Tab and DEL arrive as keys, not characters.
  if (input.value < 0x20 || input.value == 0x7F) return decodeControl(input.value);
  if (auto byte = cp437FromUnicode(static_cast<char32_t>(input.value)))
    return {InputAction::key, Key::character(*byte)};
  return keyOf(KeyKind::other);
}
