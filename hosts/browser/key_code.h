#pragma once
// A key as one number, the way keys cross between the page's scripts and the
// game: kind << 8 | byte. The page keeps its typed keys as these numbers.

#include "console/key.h"

constexpr int keyCodeOf(Key key) { return static_cast<int>(key.kind) << 8 | key.byte; }

constexpr Key keyOfCode(int code) {
  const auto kind = static_cast<KeyKind>(code >> 8);
  return kind == KeyKind::character ? Key::character(static_cast<std::uint8_t>(code & 0xFF)) : Key::of(kind);
}
