/*
 * Sums a run's ticks before converting them, so a following tone starts exactly where the last
 * ended.
 */
#include "console/tone_clock.h"

ToneSpan ToneClock::next(bool followsSoundingTone, Time now, double ticks) {
  if (!followsSoundingTone) {
    runStart_ = now;
    runTicks_ = 0;
  }
  const Time start = runStart_ + ticksToTime(runTicks_);
  runTicks_ += ticks;
  end_ = runStart_ + ticksToTime(runTicks_);
  return {start, end_};
}
