#pragma once
// A clock for the speaker's thread that only the test moves on. The test
// asks for tones at the moments it chooses, then moves the time on: the clock
// stops at each moment the thread asked to be woken and waits until the
// thread has done all that is due then and sleeps again. What the device is
// given is then decided by the times asked for alone, not by how late either
// thread happens to run on a busy machine.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

#include "hosts/shared/sound/feed_clock.h"
#include "hosts/shared/sound/pcm_output.h"

class VirtualFeedClock final : public sound::FeedClock {
 public:
  using Duration = sound::SteadyTime::duration;

  sound::SteadyTime now() override;
  void sleep(std::unique_lock<std::mutex>& lock, std::optional<sound::SteadyTime> due) override;
  void wake() override;

  // The speaker's device, opened through the clock so that it knows when the
  // thread is over: once the device has failed to open, or has been closed.
  sound::PcmOpener watching(sound::PcmOpener open);

  // Waits until the thread sleeps with nothing due by now and nothing asked
  // of it, or is over. False when it does neither within `limit` of real time
  // (it never started, or is held up in the device): the test has gone wrong.
  bool settle(std::chrono::milliseconds limit = std::chrono::seconds(10));

  // Moves the time on by `span`, stopping at every moment the thread wakes
  // for on the way and settling it there.
  bool advance(Duration span);

  // Moves the time on from one moment the thread wakes for to the next until
  // `done` holds. False when the thread sleeps until woken (or is over) first.
  template <typename Done>
  bool runUntil(Done done) {
    for (;;) {
      if (!settle()) return false;
      if (done()) return true;
      if (!ringAlarm()) return false;
    }
  }

  bool over();  // the thread has ended

 private:
  bool settled() const;
  bool ringAlarm();  // to the moment the sleeping thread wakes for, if it has one

  std::mutex mutex_;
  std::condition_variable changed_;
  sound::SteadyTime now_ = sound::SteadyTime{} + std::chrono::hours(1);
  std::uint64_t wakes_ = 0;                 // wake() calls so far
  bool sleeping_ = false;                   // the thread sleeps
  std::uint64_t wakesSeen_ = 0;             // wakes_ when it went to sleep
  std::optional<sound::SteadyTime> alarm_;  // when it wakes by itself
  bool over_ = false;
};
