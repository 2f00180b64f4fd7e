#pragma once
// When the speaker's tones start and end. Tones played back to back are timed
// from the start of their run, so that the rounding of each one to the
// microsecond does not add up over a long run of short tones.

#include "console/clock.h"

struct ToneSpan {
  Time start;
  Time end;
};

class ToneClock {
 public:
  // Whether a tone is still sounding at `now`.
  bool sounding(Time now) const { return now < end_; }
  Time end() const { return end_; }

  // The span of the next tone, `ticks` long. One that follows a sounding
  // tone starts where that one ends; otherwise a new run starts at `now`.
  ToneSpan next(bool followsSoundingTone, Time now, double ticks);

  // The speaker falls silent at `now`.
  void silence(Time now) { end_ = now; }

 private:
  Time runStart_{0};
  double runTicks_ = 0;
  Time end_{0};
};
