#include "hosts/shared/sound/device_speaker.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

#include "back_to_back.h"
#include "burst_analysis.h"
#include "console/clock.h"
#include "fake_output.h"
#include "virtual_feed_clock.h"

using namespace std::chrono;
using sound::sampleRate;

namespace {

constexpr microseconds halfTick{27473};
constexpr microseconds oneTick = clockTick;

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

// How much longer than asked the last of a run of tones sounds, in ms.
constexpr double lastToneHeld =
    sound::ToneStream::lingerLimit.count() + 1.1;  // "at once", against tones of 27 ms and more

bool dropped(FakeDevice& device) { return device.count(&FakeDevice::drops) > 0; }

}  // namespace

TEST(DeviceSpeaker, OpensTheDeviceWhenTheFirstToneSounds) {
  FakeDevice device;
  VirtualFeedClock clock;
  DeviceSpeaker speaker(clock.watching(device.opener()), clock);
  std::this_thread::sleep_for(milliseconds(30));
  EXPECT_EQ(device.count(&FakeDevice::opened), 0) << "opened before any tone";
  for (int i = 0; i < 5; ++i) speaker.play(440, milliseconds(10));
  ASSERT_TRUE(clock.settle()) << "the five tones were never taken";
  EXPECT_EQ(device.count(&FakeDevice::opened), 1);
}

TEST(DeviceSpeaker, BackToBackTonesJoinWithoutAGap) {
  // The calls for the high tones come late, as the game's thread may wake
  // late, by a little more each time and never by more than a follow-up may
  // be and still join on.
  FakeDevice device;
  VirtualFeedClock clock;
  const std::vector<TimedTone> tones = {{100, halfTick},         {12000, oneTick, microseconds(1000)},
                                        {100, halfTick},         {12000, oneTick, microseconds(2000)},
                                        {100, halfTick},         {12000, oneTick, microseconds(3000)},
                                        {100, halfTick},         {12000, oneTick, microseconds(5000)},
                                        {440, milliseconds(100)}};
  {
    DeviceSpeaker speaker(clock.watching(device.opener()), clock);
    ASSERT_TRUE(playBackToBack(speaker, clock, tones));
    // Once the last tone has faded and played out, the device is dropped.
    ASSERT_TRUE(clock.runUntil([&] { return dropped(device); }));
  }
  std::vector<Burst> bursts = soundedTones(device);
  ASSERT_EQ(bursts.size(), tones.size());
  for (std::size_t i = 0; i < tones.size(); ++i) {
    EXPECT_NEAR(bursts[i].hertz, tones[i].hertz, tones[i].hertz / 200.0) << "tone " << i;
    // A tone lasts from the call that asks for it to the call for the next:
    // its own time, shifted by how late those calls came. The last is held
    // as long as a successor may be late, then fades.
    microseconds nextLate = i + 1 < tones.size() ? tones[i + 1].late : microseconds(0);
    double shift = duration<double, std::milli>(nextLate - tones[i].late).count();
    double asked = duration<double, std::milli>(tones[i].duration).count();
    double held = i + 1 == tones.size() ? lastToneHeld : 0.0;
    EXPECT_GE(bursts[i].milliseconds(sampleRate), asked + std::min(0.0, shift) - 0.5) << "tone " << i;
    EXPECT_LE(bursts[i].milliseconds(sampleRate), asked + std::max(0.0, shift) + held + 1.5) << "tone " << i;
  }
}

TEST(DeviceSpeaker, ANewToneReplacesTheOneSounding) {
  FakeDevice device;
  VirtualFeedClock clock;
  {
    DeviceSpeaker speaker(clock.watching(device.opener()), clock);
    speaker.play(440, seconds(1));
    ASSERT_TRUE(clock.advance(milliseconds(200)));
    speaker.play(880, milliseconds(100));
    ASSERT_TRUE(clock.runUntil([&] { return dropped(device); }));
  }
  std::vector<Burst> bursts = soundedTones(device);
  ASSERT_EQ(bursts.size(), 2u);
  EXPECT_NEAR(bursts[0].hertz, 440, 2);
  // The first sounds until the second is due, or to the end of what the
  // device had already been handed when it was asked for: the thread keeps
  // the device at most a quarter of its buffer beyond that moment.
  const double handedOver = 1000.0 * static_cast<double>(device.bufferFrames / 4) / sampleRate;
  EXPECT_GE(bursts[0].milliseconds(sampleRate), 200 - 0.5);
  EXPECT_LE(bursts[0].milliseconds(sampleRate), 200 + handedOver + 0.5);
  EXPECT_NEAR(bursts[1].hertz, 880, 4);
  EXPECT_GE(bursts[1].milliseconds(sampleRate), 99.5);
  EXPECT_LE(bursts[1].milliseconds(sampleRate), 100 + lastToneHeld);
}

TEST(DeviceSpeaker, StopSilencesAtOnce) {
  // The stop comes while the device is stuck in a write: it must not wait
  // for the device, and once the write is over nothing more may follow.
  FakeDevice device;
  device.behaviour = FakeDevice::Behaviour::heldUp;
  VirtualFeedClock clock;
  DeviceSpeaker speaker(clock.watching(device.opener()), clock);
  speaker.play(440, seconds(2));
  ASSERT_TRUE(device.gate.waitUntilHolding());
  speaker.stop();
  EXPECT_TRUE(device.gate.holding()) << "stop waited for the device";
  device.gate.open();
  ASSERT_TRUE(clock.settle());
  std::size_t atStop = 0;
  {
    std::lock_guard lock(device.mutex);
    EXPECT_EQ(device.drops, 1);
    EXPECT_GE(device.samples.size(), device.bufferFrames) << "the write held up was not the tone's";
    atStop = device.samples.size();
  }
  ASSERT_TRUE(clock.advance(milliseconds(200)));
  std::lock_guard lock(device.mutex);
  EXPECT_EQ(device.samples.size(), atStop) << "the tone went on after stop";
  EXPECT_LT(atStop, static_cast<std::size_t>(sampleRate / 2));
}

TEST(DeviceSpeaker, PlayNeverWaitsForTheDevice) {
  FakeDevice device;
  device.behaviour = FakeDevice::Behaviour::heldUp;  // stuck in its first write until let go
  DeviceSpeaker speaker(device.opener());
  speaker.play(100, milliseconds(10));
  ASSERT_TRUE(device.gate.waitUntilHolding()) << "the device was never written to";
  for (int i = 1; i < 20; ++i) speaker.play(i % 2 ? 12000 : 100, milliseconds(10));
  EXPECT_TRUE(device.gate.holding()) << "play waited for the device";
  EXPECT_EQ(device.count(&FakeDevice::writes), 1);
  device.gate.open();
}

TEST(DeviceSpeaker, WithoutADeviceTonesAreTimedSilence) {
  // The game's tones take none of their own time here: the speaker neither
  // waits for the device to open nor, once it has failed, for the tones.
  std::atomic<int> attempts{0};
  Gate opening;
  VirtualFeedClock clock;
  constexpr int tones = 100;
  auto destroyed = timeOf([&] {
    DeviceSpeaker speaker(clock.watching([&]() -> std::unique_ptr<sound::PcmOutput> {
      ++attempts;
      opening.pass();
      return nullptr;
    }),
                          clock);
    speaker.play(100, halfTick);
    ASSERT_TRUE(opening.waitUntilHolding());
    for (int i = 1; i < tones / 2; ++i) speaker.play(100, halfTick);
    EXPECT_TRUE(opening.holding()) << "play waited for the device to open";
    opening.open();
    ASSERT_TRUE(clock.settle());
    ASSERT_TRUE(clock.over());
    for (int i = tones / 2; i < tones; ++i) speaker.play(100, halfTick);
    speaker.stop();
  });
  EXPECT_EQ(attempts.load(), 1) << "a missing device is looked for once";
  // Nothing above waits for time to pass, so on the busiest machine it takes
  // a small part of the 2.7 s of tones asked for: a tenth of it is far more
  // than a thread kept off its core ever loses.
  EXPECT_LT(destroyed, tones * halfTick / 10);
}

TEST(DeviceSpeaker, GivesUpOnADeviceThatFailsOrIsStuck) {
  struct Case {
    FakeDevice::Behaviour behaviour;
    const char* name;
    microseconds givesUpAfter;  // of the clock
  };
  const Case cases[] = {{FakeDevice::Behaviour::failsAtOnce, "failing", microseconds(0)},
                        {FakeDevice::Behaviour::takesNothing, "stuck", seconds(1)}};
  for (const Case& c : cases) {
    FakeDevice device;
    device.behaviour = c.behaviour;
    VirtualFeedClock clock;
    DeviceSpeaker speaker(clock.watching(device.opener()), clock);
    const sound::SteadyTime start = clock.now();
    speaker.play(440, seconds(5));
    ASSERT_TRUE(clock.runUntil([&] { return device.count(&FakeDevice::closed) > 0; })) << c.name;
    EXPECT_GE(clock.now() - start, c.givesUpAfter) << c.name;
    EXPECT_LE(clock.now() - start, c.givesUpAfter + milliseconds(10)) << c.name;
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

// Once the last tone has played out, the device (and with it its library)
// is let go after releaseAfter of silence, not before; a later tone opens it again.
TEST(DeviceSpeaker, LetsTheDeviceGoOnceTheTonesAreOverAndOpensItForTheNext) {
  FakeDevice device;
  VirtualFeedClock clock;
  DeviceSpeaker speaker(clock.watching(device.opener()), clock);
  constexpr auto tone = milliseconds(100);
  const auto start = clock.now();
  speaker.play(440, tone);
  ASSERT_TRUE(clock.runUntil([&] { return device.count(&FakeDevice::closed) > 0; }));
  EXPECT_GE(clock.now() - start, tone + DeviceSpeaker::releaseAfter);
  // The tone's fade and the device's buffer play out first.
  EXPECT_LE(clock.now() - start, tone + DeviceSpeaker::releaseAfter + milliseconds(500));
  EXPECT_EQ(device.count(&FakeDevice::opened), 1);
  speaker.play(440, milliseconds(10));
  EXPECT_TRUE(device.waitUntil([](FakeDevice& d) { return d.opened == 2; }));
}

TEST(DeviceSpeaker, EndsItsThreadAndClosesTheDeviceWhenDestroyed) {
  FakeDevice device;
  constexpr auto tone = seconds(10);
  auto destroyed = timeOf([&] {
    DeviceSpeaker speaker(device.opener());
    speaker.play(440, tone);
    ASSERT_TRUE(device.waitUntil([](FakeDevice& d) { return d.writes > 0; }));
  });
  // On the steady clock: the thread is woken from its sleep, not left to
  // sleep out the tone. A fifth of the tone is far more than a busy machine
  // keeps a woken thread waiting for a core.
  EXPECT_LT(destroyed, tone / 5);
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
