#pragma once
// What the terminal sends, as ncurses reports it (a key code, or a wide
// character typed), turned into the keys of the PC's keyboard. Kept free of
// curses calls so that every mapping can be checked from a table.

#include <cstdint>
#include <utility>
#include <vector>

#include "console/key.h"

// One result of wget_wch: a key code (KEY_LEFT, ...) when it returned
// KEY_CODE_YES, otherwise a character.
struct TerminalInput {
  bool isKeyCode = false;
  std::uint32_t value = 0;
};

// Key codes that only this terminal knows: those ncurses gave to terminfo's
// extended key names (Ctrl+Left is kLFT5, ...) and those the host defined for
// the common xterm sequences.
using ExtraKeyCodes = std::vector<std::pair<int, KeyKind>>;

enum class InputAction : std::uint8_t {
  key,      // hand `key` to the game
  suspend,  // Ctrl+Z: raw mode delivers it as a byte, the host stops itself
  resize,   // the terminal changed its size
};

struct DecodedInput {
  InputAction action = InputAction::key;
  Key key{};
  friend bool operator==(const DecodedInput&, const DecodedInput&) = default;
};

DecodedInput decodeInput(TerminalInput input, const ExtraKeyCodes& extra);
