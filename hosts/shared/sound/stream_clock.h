#pragma once
// Where a sound stream stands against the steady clock: how many frames have
// been handed to the device and, counting from when it started, how many of
// them have been heard by now. Some devices (a file, a null sink) take samples
// as fast as they come, so the stream is paced by this clock, not by the
// device; a device that fills up sooner than the clock expects corrects it.

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace sound {

using SteadyTime = std::chrono::steady_clock::time_point;

class StreamClock {
 public:
  // A new stream: nothing handed over, nothing heard.
  void restart() {
    written_ = 0;
    started_ = false;
  }

  // `frames` more handed over at `now`. A stream that had run dry starts
  // again from here.
  void wrote(std::size_t frames, SteadyTime now);

  // The device took less than it was offered: it holds `bufferFrames` now.
  void deviceFull(std::size_t bufferFrames, SteadyTime now);

  std::int64_t written() const { return written_; }
  std::size_t buffered(SteadyTime now) const;         // handed over, not heard yet
  std::int64_t frameAt(SteadyTime when) const;        // the frame heard then
  SteadyTime whenBuffered(std::size_t frames) const;  // when only `frames` are left

 private:
  std::int64_t heard(SteadyTime now) const;

  std::int64_t written_ = 0;
  bool started_ = false;
  SteadyTime start_{};  // when frame 0 is heard
};

}  // namespace sound
