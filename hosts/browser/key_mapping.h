#pragma once
// A browser's KeyboardEvent, as its fields arrive, turned into the PC's key
// presses. Kept free of the browser so that every mapping can be checked from
// a table; the page calls it for each keydown and decides from the answer
// whether the browser's own action is kept from happening.

#include <string_view>

#include "console/key.h"

struct BrowserKeyEvent {
  std::string_view key;  // KeyboardEvent.key: "a", "é", "Enter", "ArrowLeft", ...
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
  bool textSelected = false;  // the page holds a selection (Ctrl+C then copies it)
  bool shift = false;
};

enum class KeyRoute : std::uint8_t {
  game,     // the game takes `key`; the browser does nothing with it
  browser,  // a shortcut (Alt+anything too), a modifier alone, a dead key or an
            // input method's key: the browser keeps it
};

struct MappedKey {
  KeyRoute route = KeyRoute::browser;
  Key key{};
  friend constexpr bool operator==(const MappedKey&, const MappedKey&) = default;
};

MappedKey mapKeyEvent(const BrowserKeyEvent& event);
