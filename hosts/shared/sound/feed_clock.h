#pragma once
// The time the speaker's thread goes by: the moment it is, and a sleep until
// the stream's next feed or until the game's thread has something for it.
// The game runs on the steady clock; the tests hand the speaker a clock of
// their own and move it on themselves, so that what the thread feeds when can
// be checked exactly, however busy the machine.

#include <condition_variable>
#include <mutex>
#include <optional>

#include "hosts/shared/sound/stream_clock.h"

namespace sound {

class FeedClock {
 public:
  virtual ~FeedClock() = default;

  virtual SteadyTime now() = 0;

  // Sleeps with `lock` released until `due` (until woken, without one) and
  // returns with it held again. It may return sooner: the sleeper looks again
  // at what it waits for.
  virtual void sleep(std::unique_lock<std::mutex>& lock, std::optional<SteadyTime> due) = 0;

  // Ends the sleep. Called once what the sleeper waits for has changed under
  // the mutex that it sleeps with.
  virtual void wake() = 0;
};

class SteadyFeedClock final : public FeedClock {
 public:
  SteadyTime now() override { return std::chrono::steady_clock::now(); }

  void sleep(std::unique_lock<std::mutex>& lock, std::optional<SteadyTime> due) override {
    if (due)
      woken_.wait_until(lock, *due);
    else
      woken_.wait(lock);
  }

  void wake() override { woken_.notify_one(); }

 private:
  std::condition_variable woken_;
};

}  // namespace sound
