#pragma once
// The command language: the lines the game knows, tried in a fixed order on
// the upper-cased command line. The first entry whose test holds answers the
// line; a line that none holds gets one of the random replies.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "console/console.h"
#include "state/game_state.h"
#include "state/resume_point.h"

// What an entry asks of the line. Comparisons are exact, byte for byte, and
// need no word boundary: "PUTTY" begins with "PUT".
struct LineTest {
  enum class Kind { is, beginsWith };
  Kind kind;
  std::string_view text;
  std::size_t minimumLength = 0;    // begins-with: the whole line at least this long
  std::string_view alsoContains{};  // begins-with: this must occur anywhere in the line

  bool holds(std::string_view line) const;
};

using Handler = ResumePoint (*)(GameState&, Console&);
struct Move {
  Direction direction;
};
struct Reply {
  std::span<const std::string_view> lines;
};
// std::monostate: the entry does nothing but send the loop on.
using Action = std::variant<std::monostate, Handler, Move, Reply>;

struct CommandEntry {
  LineTest test;
  Action action;
  // Where the loop goes on; none for handlers and moves, which say so themselves.
  std::optional<ResumePoint> next;
};

// The first entry that holds for the line, or nullptr.
const CommandEntry* findCommand(std::string_view line);

// Carries out the entry's action and says where the loop goes on.
ResumePoint carryOut(const CommandEntry& entry, GameState& state, Console& console);
