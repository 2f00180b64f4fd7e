#pragma once
// One key press as the Console's keyboard buffer holds it. A host turns what
// its terminal sends into these; the line editor acts on them.

#include <cstdint>

enum class KeyKind : std::uint8_t {
  character,  // a printable character: byte holds its code page 437 code
  enter,
  backspace,
  deleteKey,
  left,
  right,
  home,
  end,
  ctrlLeft,   // start of the previous word
  ctrlRight,  // start of the next word
  ctrlEnd,    // erase from the cursor to the end of the line
  escape,     // erase the whole line
  insert,     // toggle overwrite / insert
  tab,
  ctrlBreak,  // Ctrl+C: the player leaves
  other,      // any key the editor does not know (function keys, ...)
};

struct Key {
  KeyKind kind = KeyKind::other;
  std::uint8_t byte = 0;  // only for KeyKind::character

  static constexpr Key of(KeyKind kind) { return Key{kind, 0}; }
  static constexpr Key character(std::uint8_t byte) { return Key{KeyKind::character, byte}; }
  friend constexpr bool operator==(const Key&, const Key&) = default;
};
