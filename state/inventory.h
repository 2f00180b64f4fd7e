#pragma once
// Searching the ten inventory slots, always from slot 1 up.

#include <string_view>

#include "state/game_state.h"

// The first slot whose text equals `text` exactly, or 0. With the empty text
// this is the first free slot.
int findSlot(const GameState& state, std::string_view text);

bool carriesNothing(const GameState& state);
