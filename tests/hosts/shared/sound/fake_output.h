#pragma once
// A sound device for the tests: it takes samples as fast as they come (like
// a file) or in the ways a real one misbehaves, and records what it was given.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "hosts/shared/sound/pcm_output.h"

struct FakeDevice {
  enum class Behaviour { takesAll, takesNothing, failsAtOnce, slow };

  std::mutex mutex;
  std::condition_variable changed;
  Behaviour behaviour = Behaviour::takesAll;
  std::size_t bufferFrames = 4800;  // 100 ms: room for a test thread's sleeps to be late
  std::vector<std::int16_t> samples;
  int opened = 0;
  int writes = 0;
  int drops = 0;
  int closed = 0;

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
      case FakeDevice::Behaviour::slow:  // a device stuck in each call, like a hung server
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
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
