/*
 * Converts between steady-clock time and frame numbers through one anchor, start_, the moment
 * frame 0 is heard. Writes advance the frame count; a dry stream or a full device moves the
 * anchor.
 */
#include "hosts/shared/sound/stream_clock.h"

#include <algorithm>

#include "hosts/shared/sound/square_wave.h"

namespace sound {
namespace {

using Micros = std::chrono::microseconds;

std::int64_t framesIn(SteadyTime::duration span) {
  return std::chrono::duration_cast<Micros>(span).count() * sampleRate / 1'000'000;
}

// Rounded up, so that by the time it names that many frames have been heard.
SteadyTime::duration spanOf(std::int64_t frames) {
  // One frame gives 21 µs, which framesIn turns back into 1; rounding down to 20 would give 0.
  return Micros((frames * 1'000'000 + sampleRate - 1) / sampleRate);
}

}  // namespace

std::int64_t StreamClock::heard(SteadyTime now) const {
  if (!started_) return 0;
  return std::clamp<std::int64_t>(framesIn(now - start_), 0, written_);
}

void StreamClock::wrote(std::size_t frames, SteadyTime now) {
  if (frames == 0) return;
  if (!started_ || buffered(now) == 0) {
    // Excludes the dry gap from playing time: with 960 frames already written, start_ becomes 20
    // ms ago, so the new frames count from now.
    start_ = now - spanOf(written_);
    started_ = true;
  }
  written_ += static_cast<std::int64_t>(frames);
}

void StreamClock::deviceFull(std::size_t bufferFrames, SteadyTime now) {
  if (!started_) return;
  std::int64_t heardByDevice = std::max<std::int64_t>(0, written_ - static_cast<std::int64_t>(bufferFrames));
  // With 1440 written and 960 held, at most 480 were heard, so start_ is no earlier than 10 ms
  // ago.
  start_ = std::max(start_, now - spanOf(heardByDevice));
}

std::size_t StreamClock::buffered(SteadyTime now) const {
  return static_cast<std::size_t>(written_ - heard(now));
}

std::int64_t StreamClock::frameAt(SteadyTime when) const {
  if (!started_) return written_;
  return framesIn(when - start_);
}

SteadyTime StreamClock::whenBuffered(std::size_t frames) const {
  std::int64_t frame = std::max<std::int64_t>(0, written_ - static_cast<std::int64_t>(frames));
  return start_ + spanOf(frame);
}

}  // namespace sound
