#pragma once
// What the player sees on entering each room: one to three lines, the first
// of them beginning with the room's name.

#include <span>
#include <string_view>

#include "state/game_state.h"

std::span<const std::string_view> roomText(RoomId room);
