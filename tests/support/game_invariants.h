#pragma once
// What must hold of the house and the evening after every command, whatever
// was typed: each object in one place at most and never two in a room, never
// more than seven slots in use, the escapade pair moving only along its legal
// steps, the player in a real room, the door never locked again, and the
// fixed parts of the house never touched. The checker keeps what the rules
// about steps need of the state it saw last (how many places hold each
// object, the escapade pair, whether the door was open).

#include <array>
#include <optional>
#include <string>

#include "state/game_state.h"

class GameInvariants {
 public:
  // Starts from the state as set up for play.
  explicit GameInvariants(const GameState& start);

  // The first rule the state breaks, in words; nothing when all hold. Call
  // after every command; the state seen becomes the one the next step starts from.
  std::optional<std::string> check(const GameState& state);

  // After the game has ended: the parents' return may leave escapadeCount at 7.
  std::optional<std::string> checkFinal(const GameState& state);

 private:
  struct Places {
    std::array<int, 7> counts{};  // slots holding each object, in the order of the names
    int strayRoom = 0;            // the first room holding a text that names no object, or 0
    int straySlot = 0;            // the same of the inventory's slots
  };

  static Places countPlaces(const GameState& state);
  void remember(const GameState& state, const Places& places);
  std::optional<std::string> checkPlaces(const GameState& state, const Places& places) const;
  std::optional<std::string> checkEvening(const GameState& state, bool ended) const;
  std::optional<std::string> checkHouse(const GameState& state) const;
  std::optional<std::string> checkAll(const GameState& state, bool ended);

  std::array<int, 7> lastCounts_{};
  int lastCount_ = 0;
  int lastBusy_ = 0;
  bool lastDoorOpen_ = false;
};
