#pragma once
// A key event of the Windows console (the fields of KEY_EVENT_RECORD that
// matter) turned into a key of the PC's keyboard. Kept free of <windows.h> so
// that every mapping can be checked from a table on any machine; the values
// below are the documented ones of the Windows headers.

#include <cstdint>
#include <optional>

#include "console/key.h"

namespace windows {

// Virtual-key codes.
inline constexpr std::uint16_t vkBack = 0x08;
inline constexpr std::uint16_t vkTab = 0x09;
inline constexpr std::uint16_t vkReturn = 0x0D;
inline constexpr std::uint16_t vkShift = 0x10;
inline constexpr std::uint16_t vkControl = 0x11;
inline constexpr std::uint16_t vkMenu = 0x12;   // Alt
inline constexpr std::uint16_t vkClear = 0x0C;  // the keypad's 5 without Num Lock
inline constexpr std::uint16_t vkCapital = 0x14;
inline constexpr std::uint16_t vkEscape = 0x1B;
inline constexpr std::uint16_t vkPrior = 0x21;
inline constexpr std::uint16_t vkNext = 0x22;
inline constexpr std::uint16_t vkEnd = 0x23;
inline constexpr std::uint16_t vkHome = 0x24;
inline constexpr std::uint16_t vkLeft = 0x25;
inline constexpr std::uint16_t vkUp = 0x26;
inline constexpr std::uint16_t vkRight = 0x27;
inline constexpr std::uint16_t vkDown = 0x28;
inline constexpr std::uint16_t vkInsert = 0x2D;
inline constexpr std::uint16_t vkDelete = 0x2E;
inline constexpr std::uint16_t vkC = 0x43;
inline constexpr std::uint16_t vkNumpad0 = 0x60;
inline constexpr std::uint16_t vkNumpad9 = 0x69;
inline constexpr std::uint16_t vkNumLock = 0x90;
inline constexpr std::uint16_t vkScroll = 0x91;

// dwControlKeyState bits.
inline constexpr std::uint32_t rightAltPressed = 0x0001;
inline constexpr std::uint32_t leftAltPressed = 0x0002;
inline constexpr std::uint32_t rightCtrlPressed = 0x0004;
inline constexpr std::uint32_t leftCtrlPressed = 0x0008;
inline constexpr std::uint32_t shiftPressed = 0x0010;
inline constexpr std::uint32_t enhancedKey = 0x0100;

struct ConsoleKeyEvent {
  bool keyDown = true;
  std::uint16_t virtualKey = 0;
  char16_t character = 0;  // uChar.UnicodeChar: 0 for keys that type nothing
  std::uint32_t controlState = 0;
};

// The key an event gives, or nothing for one that gives none: releases
// (but for Alt's, which carries a character typed by its code on the
// keypad), the modifier keys on their own, the keypad's digits while Alt is
// held, and the empty events some consoles send for keys they could not make
// out.
std::optional<Key> keyOf(const ConsoleKeyEvent& event);

}  // namespace windows
