#include "virtual_feed_clock.h"

#include <functional>
#include <utility>

namespace {

// The device as the speaker sees it, telling the clock when it is closed:
// the last thing the speaker's thread does.
class WatchedOutput final : public sound::PcmOutput {
 public:
  WatchedOutput(std::unique_ptr<sound::PcmOutput> device, std::function<void()> closed)
      : device_(std::move(device)), closed_(std::move(closed)) {}
  ~WatchedOutput() override {
    device_.reset();
    closed_();
  }
  WatchedOutput(const WatchedOutput&) = delete;
  WatchedOutput& operator=(const WatchedOutput&) = delete;

  std::size_t bufferFrames() const override { return device_->bufferFrames(); }
  std::optional<std::size_t> write(std::span<const std::int16_t> samples) override {
    return device_->write(samples);
  }
  void drop() override { device_->drop(); }

 private:
  std::unique_ptr<sound::PcmOutput> device_;
  std::function<void()> closed_;
};

}  // namespace

sound::SteadyTime VirtualFeedClock::now() {
  std::lock_guard lock(mutex_);
  return now_;
}

// The speaker's own lock is given up only once this clock's is held, so a
// wake() or a move of the time cannot slip in between the thread's last look
// at what it waits for and its sleep.
void VirtualFeedClock::sleep(std::unique_lock<std::mutex>& lock, std::optional<sound::SteadyTime> due) {
  std::unique_lock own(mutex_);
  if (due && now_ >= *due) return;
  const std::uint64_t seen = wakes_;
  sleeping_ = true;
  wakesSeen_ = seen;
  alarm_ = due;
  changed_.notify_all();
  lock.unlock();
  changed_.wait(own, [&] { return wakes_ != seen || (due && now_ >= *due); });
  sleeping_ = false;
  own.unlock();
  lock.lock();
}

void VirtualFeedClock::wake() {
  std::lock_guard lock(mutex_);
  ++wakes_;
  changed_.notify_all();
}

sound::PcmOpener VirtualFeedClock::watching(sound::PcmOpener open) {
  auto ended = [this] {
    std::lock_guard lock(mutex_);
    over_ = true;
    changed_.notify_all();
  };
  return [open = std::move(open), ended]() -> std::unique_ptr<sound::PcmOutput> {
    std::unique_ptr<sound::PcmOutput> device = open();
    if (!device) {
      ended();
      return nullptr;
    }
    return std::make_unique<WatchedOutput>(std::move(device), ended);
  };
}

bool VirtualFeedClock::settled() const {
  return over_ || (sleeping_ && wakes_ == wakesSeen_ && (!alarm_ || now_ < *alarm_));
}

bool VirtualFeedClock::settle(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [this] { return settled(); });
}

bool VirtualFeedClock::advance(Duration span) {
  const sound::SteadyTime until = now() + span;
  for (;;) {
    if (!settle()) return false;
    std::lock_guard lock(mutex_);
    if (now_ >= until) return true;
    now_ = alarm_ && !over_ && *alarm_ < until ? *alarm_ : until;
    changed_.notify_all();
  }
}

bool VirtualFeedClock::ringAlarm() {
  std::lock_guard lock(mutex_);
  if (over_ || !alarm_) return false;
  now_ = *alarm_;
  changed_.notify_all();
  return true;
}

bool VirtualFeedClock::over() {
  std::lock_guard lock(mutex_);
  return over_;
}
