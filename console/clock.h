#pragma once
// The PC's clock: the timer ticks 18.2 times a second, and its tick is the
// unit of tone durations and the grain of pauses. The host's clock counts in
// microseconds.

#include <chrono>
#include <cstdint>

using Time = std::chrono::microseconds;  // since an arbitrary start; steady

inline constexpr double ticksPerSecond = 18.2;

// A number of ticks (fractions too) to the nearest microsecond, halves away
// from zero.
constexpr Time ticksToTime(double ticks) {
  const double micros = ticks * 1e6 / ticksPerSecond;
  return Time{micros < 0 ? -static_cast<std::int64_t>(-micros + 0.5)
                         : static_cast<std::int64_t>(micros + 0.5)};
}

// One tick: 54,945 microseconds.
inline constexpr Time clockTick = ticksToTime(1);
static_assert(clockTick == Time{54'945});
