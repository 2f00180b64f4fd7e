#pragma once
// The game's clock counts ticks of the PC's timer; the tests write times so.

#include <cmath>

#include "console/console.h"
#include "console/host.h"

// `count` ticks as host time, to the nearest microsecond.
inline Time ticks(double count) { return Time{std::llround(count * 1e6 / ticksPerSecond)}; }
