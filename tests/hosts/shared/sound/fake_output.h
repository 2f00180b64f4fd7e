#pragma once
// A sound device for the tests: it takes samples as fast as they come (like
// a file) or in the ways a real one misbehaves, and records what it was given.
// A device (or its opening) can be held up until the test lets it go, to show
// what does not wait for it.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "hosts/shared/sound/pcm_output.h"

// Holds the thread that passes until the test opens it. A thread held for
// longer than `limit` goes on by itself, so that a speaker that waits for its
// device fails the test instead of hanging it.
class Gate {
 public:
  void pass(std::chrono::seconds limit = std::chrono::seconds(10)) {
    std::unique_lock lock(mutex_);
    ++held_;
    changed_.notify_all();
    changed_.wait_for(lock, limit, [this] { return open_; });
    --held_;
    changed_.notify_all();
  }
  bool waitUntilHolding() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(5), [this] { return held_ > 0; });
  }
  bool holding() {
    std::lock_guard lock(mutex_);
    return held_ > 0;
  }
  void open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int held_ = 0;
  bool open_ = false;
};

struct FakeDevice {
  // heldUp: every write waits at `gate`, like a device stuck in the call.
  enum class Behaviour { takesAll, takesNothing, failsAtOnce, heldUp };

  std::mutex mutex;
  std::condition_variable changed;
  Behaviour behaviour = Behaviour::takesAll;
  std::size_t bufferFrames = 4800;  // 100 ms, as a sound server may hold
  std::vector<std::int16_t> samples;
  int opened = 0;
  int writes = 0;
  int drops = 0;
  int closed = 0;
  Gate gate;

  // Waits until `done` holds; false after `timeout`.
  template <typename Predicate>
  bool waitUntil(Predicate done, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, timeout, [&] { return done(*this); });
  }

  int count(int FakeDevice::*field) {
    std::lock_guard lock(mutex);
    return this->*field;
  }

  sound::PcmOpener opener();
};

class FakeOutput final : public sound::PcmOutput {
 public:
  explicit FakeOutput(FakeDevice& device) : device_(device) {}
  ~FakeOutput() override {
    std::lock_guard lock(device_.mutex);
    ++device_.closed;
    device_.changed.notify_all();
  }
  std::size_t bufferFrames() const override { return device_.bufferFrames; }

  std::optional<std::size_t> write(std::span<const std::int16_t> samples) override {
    std::unique_lock lock(device_.mutex);
    ++device_.writes;
    device_.changed.notify_all();
    switch (device_.behaviour) {
      case FakeDevice::Behaviour::takesNothing: return 0;
      case FakeDevice::Behaviour::failsAtOnce: return std::nullopt;
      case FakeDevice::Behaviour::heldUp:
        lock.unlock();
        device_.gate.pass();
        lock.lock();
        break;
      case FakeDevice::Behaviour::takesAll: break;
    }
    device_.samples.insert(device_.samples.end(), samples.begin(), samples.end());
    device_.changed.notify_all();
    return samples.size();
  }

  void drop() override {
    std::lock_guard lock(device_.mutex);
    ++device_.drops;
    device_.changed.notify_all();
  }

 private:
  FakeDevice& device_;
};

inline sound::PcmOpener FakeDevice::opener() {
  return [this]() -> std::unique_ptr<sound::PcmOutput> {
    std::lock_guard lock(mutex);
    ++opened;
    changed.notify_all();
    return std::make_unique<FakeOutput>(*this);
  };
}
