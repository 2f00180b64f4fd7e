#include "hosts/shared/sound/device_speaker.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>

#include "burst_analysis.h"
#include "console/clock.h"
#include "fake_output.h"

using namespace std::chrono;
using sound::sampleRate;

namespace {

constexpr microseconds halfTick{27473};
constexpr microseconds oneTick = clockTick;

struct Tone {
  int hertz;
  microseconds duration;
};

// Plays the tones the way the Console does: each one when the one before
// has run its time by the clock. Gives how late each call was made (the
// test's thread wakes a little after the moment it asks for).
std::vector<microseconds> playBackToBack(Speaker& speaker, const std::vector<Tone>& tones) {
  std::vector<microseconds> lateness;
  auto due = steady_clock::now();
  for (const Tone& tone : tones) {
    std::this_thread::sleep_until(due);
    lateness.push_back(duration_cast<microseconds>(steady_clock::now() - due));
    speaker.play(tone.hertz, tone.duration);
    due += tone.duration;
  }
  std::this_thread::sleep_until(due);
  return lateness;
}

microseconds timeOf(const std::function<void()>& action) {
  auto start = steady_clock::now();
  action();
  return duration_cast<microseconds>(steady_clock::now() - start);
}

// The tones in what the device was given: silence before and after, none
// between.
std::vector<Burst> soundedTones(FakeDevice& device) {
  std::lock_guard lock(device.mutex);
  std::vector<Burst> bursts = splitIntoBursts(device.samples, sampleRate);
  if (!bursts.empty() && bursts.front().hertz == 0) bursts.erase(bursts.begin());
  if (!bursts.empty() && bursts.back().hertz == 0) bursts.pop_back();
  return bursts;
}

constexpr microseconds playLimit{5000};
// How much longer than asked the last of a run of tones sounds, in ms.
constexpr double lastToneHeld =
    sound::ToneStream::lingerLimit.count() + 1.1;  // "at once", against tones of 27 ms and more

}  // namespace

TEST(DeviceSpeaker, OpensTheDeviceWhenTheFirstToneSounds) {
  FakeDevice device;
  DeviceSpeaker speaker(device.opener());
  std::this_thread::sleep_for(milliseconds(30));
  EXPECT_EQ(device.count(&FakeDevice::opened), 0) << "opened before any tone";
  for (int i = 0; i < 5; ++i) speaker.play(440, milliseconds(10));
  ASSERT_TRUE(device.waitUntil([](FakeDevice& d) { return d.opened > 0; }));
  std::this_thread::sleep_for(milliseconds(30));
  EXPECT_EQ(device.count(&FakeDevice::opened), 1);
}

TEST(DeviceSpeaker, BackToBackTonesJoinWithoutAGap) {
  FakeDevice device;
  std::vector<Tone> tones;
  for (int i = 0; i < 4; ++i) {
    tones.push_back({100, halfTick});
    tones.push_back({12000, oneTick});
  }
  tones.push_back({440, milliseconds(100)});
  std::vector<microseconds> late;
  {
    DeviceSpeaker speaker(device.opener());
    late = playBackToBack(speaker, tones);
    // Once the last tone has faded and played out, the device is dropped.
    ASSERT_TRUE(device.waitUntil([](FakeDevice& d) { return d.drops > 0; }));
  }
  late.push_back(microseconds(0));
  std::vector<Burst> bursts = soundedTones(device);
  ASSERT_EQ(bursts.size(), tones.size());
  for (std::size_t i = 0; i < tones.size(); ++i) {
    EXPECT_NEAR(bursts[i].hertz, tones[i].hertz, tones[i].hertz / 200.0) << "tone " << i;
    // A tone lasts from the call that asks for it to the call for the next:
    // its own time, shifted by how late those calls came. The last is held
    // as long as a successor may be late, then fades.
    double shift = duration<double, std::milli>(late[i + 1] - late[i]).count();
    double asked = duration<double, std::milli>(tones[i].duration).count();
    double held = i + 1 == tones.size() ? lastToneHeld : 0.0;
    EXPECT_GE(bursts[i].milliseconds(sampleRate), asked + std::min(0.0, shift) - 0.5) << "tone " << i;
    EXPECT_LE(bursts[i].milliseconds(sampleRate), asked + std::max(0.0, shift) + held + 1.5) << "tone " << i;
  }
}

TEST(DeviceSpeaker, ANewToneReplacesTheOneSounding) {
  FakeDevice device;
  {
    DeviceSpeaker speaker(device.opener());
    speaker.play(440, seconds(1));
    std::this_thread::sleep_for(milliseconds(200));
    speaker.play(880, milliseconds(100));
    ASSERT_TRUE(device.waitUntil([](FakeDevice& d) { return d.drops > 0; }));
  }
  std::vector<Burst> bursts = soundedTones(device);
  ASSERT_EQ(bursts.size(), 2u);
  EXPECT_NEAR(bursts[0].hertz, 440, 2);
  EXPECT_NEAR(bursts[0].milliseconds(sampleRate), 200, 10);
  EXPECT_NEAR(bursts[1].hertz, 880, 4);
  EXPECT_GE(bursts[1].milliseconds(sampleRate), 99.5);
  EXPECT_LE(bursts[1].milliseconds(sampleRate), 100 + lastToneHeld);
}

TEST(DeviceSpeaker, StopSilencesAtOnce) {
  FakeDevice device;
  DeviceSpeaker speaker(device.opener());
  speaker.play(440, seconds(2));
  ASSERT_TRUE(device.waitUntil([](FakeDevice& d) { return d.samples.size() >= d.bufferFrames; }));
  EXPECT_LT(timeOf([&] { speaker.stop(); }), playLimit);
  ASSERT_TRUE(device.waitUntil([](FakeDevice& d) { return d.drops > 0; }, milliseconds(100)));
  std::size_t atStop = 0;
  {
    std::lock_guard lock(device.mutex);
    atStop = device.samples.size();
  }
  std::this_thread::sleep_for(milliseconds(200));
  std::lock_guard lock(device.mutex);
  EXPECT_EQ(device.samples.size(), atStop) << "the tone went on after stop";
  EXPECT_LT(atStop, static_cast<std::size_t>(sampleRate / 2));
}

TEST(DeviceSpeaker, PlayNeverWaitsForTheDevice) {
  FakeDevice device;
  device.behaviour = FakeDevice::Behaviour::slow;  // every write takes 100 ms
  DeviceSpeaker speaker(device.opener());
  microseconds longest{0};
  auto due = steady_clock::now();
  for (int i = 0; i < 20; ++i) {
    longest = std::max(longest, timeOf([&] { speaker.play(i % 2 ? 12000 : 100, milliseconds(10)); }));
    due += milliseconds(10);
    std::this_thread::sleep_until(due);
  }
  EXPECT_GT(device.count(&FakeDevice::writes), 0) << "the device was never written to";
  EXPECT_LT(longest, playLimit);
}

TEST(DeviceSpeaker, WithoutADeviceTonesAreTimedSilence) {
  int attempts = 0;
  microseconds longest{0};
  auto destroyed = timeOf([&] {
    DeviceSpeaker speaker([&attempts]() -> std::unique_ptr<sound::PcmOutput> {
      ++attempts;
      return nullptr;
    });
    for (int i = 0; i < 50; ++i) {
      longest = std::max(longest, timeOf([&] { speaker.play(100, halfTick); }));
      if (i == 0) std::this_thread::sleep_for(milliseconds(20));  // the attempt to open is made
    }
    speaker.stop();
  });
  EXPECT_EQ(attempts, 1) << "a missing device is looked for once";
  EXPECT_LT(longest, playLimit);
  EXPECT_LT(destroyed, milliseconds(200));
}

TEST(DeviceSpeaker, GivesUpOnADeviceThatFailsOrIsStuck) {
  struct Case {
    FakeDevice::Behaviour behaviour;
    const char* name;
  };
  const Case cases[] = {{FakeDevice::Behaviour::failsAtOnce, "failing"},
                        {FakeDevice::Behaviour::takesNothing, "stuck"}};
  for (const Case& c : cases) {
    FakeDevice device;
    device.behaviour = c.behaviour;
    DeviceSpeaker speaker(device.opener());
    speaker.play(440, seconds(5));
    ASSERT_TRUE(device.waitUntil([](FakeDevice& d) { return d.closed > 0; }, seconds(3))) << c.name;
    int writes = device.count(&FakeDevice::writes);
    // Retrying a stuck device every few milliseconds for a second is fine;
    // spinning on it is not.
    EXPECT_LT(writes, 500) << c.name;
    for (int i = 0; i < 5; ++i) speaker.play(440, milliseconds(10));
    std::this_thread::sleep_for(milliseconds(50));
    std::lock_guard lock(device.mutex);
    EXPECT_EQ(device.opened, 1) << c.name << ": opened again";
    EXPECT_EQ(device.writes, writes) << c.name << ": written after giving up";
  }
}

TEST(DeviceSpeaker, EndsItsThreadAndClosesTheDeviceWhenDestroyed) {
  FakeDevice device;
  auto destroyed = timeOf([&] {
    DeviceSpeaker speaker(device.opener());
    speaker.play(440, seconds(10));
    ASSERT_TRUE(device.waitUntil([](FakeDevice& d) { return d.writes > 0; }));
  });
  EXPECT_LT(destroyed, milliseconds(300));
  EXPECT_EQ(device.count(&FakeDevice::closed), 1);
}

namespace {
std::atomic<int> signalsOnOtherThreads{0};
std::atomic<int> signalsTaken{0};
pthread_t gameThread;
void noteSignal(int) {
  if (!pthread_equal(pthread_self(), gameThread)) ++signalsOnOtherThreads;
  ++signalsTaken;
}
}  // namespace

TEST(DeviceSpeaker, LeavesSignalsToTheGamesThread) {
  // The terminal host relies on a resize or an interrupt reaching its own
  // thread; the speaker's thread must never take one. While the game's
  // thread holds the signal back it must stay pending, not go elsewhere.
  gameThread = pthread_self();
  struct sigaction action {};
  struct sigaction previous {};
  action.sa_handler = noteSignal;
  sigaction(SIGUSR1, &action, &previous);
  sigset_t usr1;
  sigemptyset(&usr1);
  sigaddset(&usr1, SIGUSR1);
  FakeDevice device;
  {
    DeviceSpeaker speaker(device.opener());
    speaker.play(440, seconds(1));
    ASSERT_TRUE(device.waitUntil([](FakeDevice& d) { return d.writes > 0; }));
    pthread_sigmask(SIG_BLOCK, &usr1, nullptr);
    kill(getpid(), SIGUSR1);
    std::this_thread::sleep_for(milliseconds(50));
    EXPECT_EQ(signalsTaken.load(), 0) << "taken while the game's thread held it back";
    pthread_sigmask(SIG_UNBLOCK, &usr1, nullptr);
  }
  sigaction(SIGUSR1, &previous, nullptr);
  EXPECT_EQ(signalsTaken.load(), 1);
  EXPECT_EQ(signalsOnOtherThreads.load(), 0);
}
