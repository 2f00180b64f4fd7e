#pragma once
// The game's clock counts ticks of the PC's timer; the tests write times so.

#include "console/clock.h"

// `count` ticks as host time, to the nearest microsecond.
inline Time ticks(double count) { return ticksToTime(count); }
