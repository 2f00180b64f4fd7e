#pragma once
// What the Console's tests share: a Console over a scripted host and key
// scripts written as text ("ab{Left}{Ins}c"); clock ticks as host time and a
// row's text come with it.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "tests/support/clock_ticks.h"
#include "tests/support/screen_rows.h"
#include "tests/support/scripted_host.h"

struct ScriptedConsole {
  explicit ScriptedConsole(DisplayMode mode = DisplayMode::text) { console.setDisplayMode(mode); }
  ScriptedHost host;
  Console console{host, std::make_unique<ScriptedRandom>()};
};

// Plain characters stand for themselves; a name in braces is an editing key.
inline std::vector<Key> keys(std::string_view script) {
  struct Named {
    std::string_view name;
    KeyKind kind;
  };
  static constexpr Named named[] = {
      {"Enter", KeyKind::enter},     {"BS", KeyKind::backspace},      {"Del", KeyKind::deleteKey},
      {"Left", KeyKind::left},       {"Right", KeyKind::right},       {"Home", KeyKind::home},
      {"End", KeyKind::end},         {"CtrlLeft", KeyKind::ctrlLeft}, {"CtrlRight", KeyKind::ctrlRight},
      {"CtrlEnd", KeyKind::ctrlEnd}, {"Esc", KeyKind::escape},        {"Ins", KeyKind::insert},
      {"Tab", KeyKind::tab},         {"Break", KeyKind::ctrlBreak},   {"Other", KeyKind::other},
  };
  std::vector<Key> result;
  for (std::size_t at = 0; at < script.size();) {
    if (script[at] != '{') {
      result.push_back(Key::character(static_cast<std::uint8_t>(script[at++])));
      continue;
    }
    const std::size_t close = script.find('}', at);
    const std::string_view name = script.substr(at + 1, close - at - 1);
    bool found = false;
    for (const Named& entry : named) {
      if (entry.name == name) {
        result.push_back(Key::of(entry.kind));
        found = true;
      }
    }
    if (!found) throw std::invalid_argument("unknown key name in script");
    at = close + 1;
  }
  return result;
}

inline void pressAll(ScriptedHost& host, std::string_view script) {
  for (Key key : keys(script)) host.press(key);
}
