#pragma once
// Tones played the way the Console plays them, on the test's clock: each one
// asked for when the one before has run its time by the clock, or a chosen
// moment after that, as when the game's thread wakes late.

#include <chrono>
#include <vector>

#include "hosts/shared/sound/speaker.h"
#include "virtual_feed_clock.h"

struct TimedTone {
  int hertz;
  std::chrono::microseconds duration;
  std::chrono::microseconds late{0};  // after its moment; the first is asked for at once
};

// Plays the tones and moves the time on to the moment the last one ends by
// the clock. False when the speaker's thread went astray on the way.
inline bool playBackToBack(Speaker& speaker, VirtualFeedClock& clock, const std::vector<TimedTone>& tones) {
  const sound::SteadyTime start = clock.now();
  std::chrono::microseconds due{0};
  for (const TimedTone& tone : tones) {
    if (due > std::chrono::microseconds(0) && !clock.advance(start + due + tone.late - clock.now()))
      return false;
    speaker.play(tone.hertz, tone.duration);
    due += tone.duration;
  }
  return clock.advance(start + due - clock.now());
}
