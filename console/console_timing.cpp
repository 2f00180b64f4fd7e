// Pauses and the speaker, timed in clock ticks on the host's clock. Every wait
// is a single wait for a key with the moment it must end as its deadline.

#include "console/console.h"

#include <cmath>

// A pause counts whole ticks; the keys waiting when it begins are put in the
// buffer first, so that only a key pressed after it ends it.
void Console::pause(int seconds) {
  keyboard_.takeArrived();
  const Time end = host_.now() + ticksToTime(std::round(seconds * ticksPerSecond));
  while (host_.now() < end) {
    if (keyboard_.waitForPress(end)) return;
  }
}

// A tone asked for while another sounds follows it back to back: the call
// waits for it to end, then starts its own and returns at once.
void Console::tone(int hertz, double ticks) {
  const bool followsSoundingTone = tones_.sounding(host_.now());
  waitForSilence();
  const ToneSpan span = tones_.next(followsSoundingTone, host_.now(), ticks);
  host_.startTone(hertz, span.end - span.start);
}

void Console::beep() {
  waitForSilence();
  host_.bell();
}

void Console::waitForSilence() {
  while (tones_.sounding(host_.now())) keyboard_.waitForKey(tones_.end());
}
