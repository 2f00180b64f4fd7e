// Pauses and the speaker, timed in clock ticks on the host's clock. Every wait
// is a single wait for a key with the moment it must end as its deadline.

#include "console/console.h"

#include <cmath>

namespace {

Time ticksToTime(double ticks) { return Time{std::llround(ticks * 1e6 / ticksPerSecond)}; }

}  // namespace

// A pause counts whole ticks. Keys already waiting do not end it; the first
// key pressed after it began does, and is not taken: it stays with the host
// for the next take (so that after the last pause it is the shell's), or
// joins the buffer behind the others where the host had to take it.
void Console::pause(int seconds) {
  takeArrivedKeys();
  const Time end = host_.now() + ticksToTime(std::round(seconds * ticksPerSecond));
  while (host_.now() < end) {
    host_.show(screen_);
    const Host::KeyPress press = host_.waitKeyPress(end);
    if (press.taken) receive(*press.taken);
    if (press.pressed) return;
  }
}

// A tone asked for while another sounds follows it back to back: the call
// waits for it to end, then starts its own and returns at once.
void Console::tone(int hertz, double ticks) {
  const bool followsSoundingTone = host_.now() < toneEnd_;
  waitForSilence();
  if (!followsSoundingTone) {
    toneRunStart_ = host_.now();
    toneRunTicks_ = 0;
  }
  const Time start = toneRunStart_ + ticksToTime(toneRunTicks_);
  toneRunTicks_ += ticks;
  toneEnd_ = toneRunStart_ + ticksToTime(toneRunTicks_);
  host_.startTone(hertz, toneEnd_ - start);
}

void Console::beep() {
  waitForSilence();
  host_.bell();
}

void Console::waitForSilence() {
  while (host_.now() < toneEnd_) waitForKey(toneEnd_);
}
