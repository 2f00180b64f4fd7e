// The speaker over the real ALSA library, with the configuration made for
// each test: the machine's own sound setup plays no part.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "back_to_back.h"
#include "burst_analysis.h"
#include "console/clock.h"
#include "hosts/shared/sound/alsa_library.h"
#include "hosts/shared/sound/alsa_output.h"
#include "hosts/shared/sound/alsa_speaker.h"
#include "hosts/shared/sound/device_speaker.h"
#include "hosts/shared/sound/square_wave.h"
#include "hosts/shared/sound/tone_stream.h"
#include "temporary_directory.h"
#include "virtual_feed_clock.h"

using namespace std::chrono;
namespace fs = std::filesystem;

namespace {

constexpr microseconds halfTick = ticksToTime(0.5);
constexpr microseconds oneTick = clockTick;

// ALSA reads its configuration from this file while the object lives.
class AlsaConfiguration {
 public:
  AlsaConfiguration(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
    setenv("ALSA_CONFIG_PATH", file.c_str(), 1);
  }
  ~AlsaConfiguration() { unsetenv("ALSA_CONFIG_PATH"); }
};

// Everything written to standard error while the object lives.
class StandardErrorCapture {
 public:
  explicit StandardErrorCapture(const fs::path& file) : file_(file) {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int captured = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(captured, STDERR_FILENO);
    close(captured);
  }
  ~StandardErrorCapture() { restore(); }
  std::string text() {
    restore();
    std::ifstream in(file_);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
  }

 private:
  void restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
  }
  fs::path file_;
  int saved_ = -1;
};

microseconds timeOf(const std::function<void()>& action) {
  auto start = steady_clock::now();
  action();
  return duration_cast<microseconds>(steady_clock::now() - start);
}

}  // namespace

TEST(AlsaSpeaker, WithoutAWorkingDefaultDeviceStaysSilentAndQuiet) {
  struct Case {
    const char* name;
    std::string configuration;
  };
  // Each of these makes ALSA complain on standard error unless it is told not to.
  const Case cases[] = {{"no default device", "pcm.other { type null }\n"},
                        {"a broken configuration", "pcm.!default { type file slave.pcm {{{\n"},
                        {"a sound server that is not there (or its plugin)", "pcm.!default { type pulse }\n"},
                        {"a sound card that is not there", "pcm.!default { type hw card 7 }\n"}};
  for (const Case& c : cases) {
    TemporaryDirectory directory;
    AlsaConfiguration configuration(directory.path() / "asound.conf", c.configuration);
    StandardErrorCapture errors(directory.path() / "stderr");
    microseconds longest{0};
    microseconds asked{0};
    auto destroyed = timeOf([&] {
      EXPECT_EQ(sound::openAlsaDefault(), nullptr) << c.name;
      std::unique_ptr<Speaker> speaker = makeSpeaker();
      auto due = steady_clock::now();
      for (int i = 0; i < 10; ++i) {
        longest = std::max(longest, timeOf([&] { speaker->play(i % 2 ? 12000 : 100, halfTick); }));
        due += halfTick;
        asked += halfTick;
        std::this_thread::sleep_until(due);
      }
      speaker->stop();
    });
    EXPECT_EQ(errors.text(), "") << c.name;
    // On the wall clock, so the bounds are ones that a machine with every
    // core busy keeps many times over (there, a call took 0.3 ms at most and
    // the speaker was gone 25 ms after the tones' time). They catch ALSA
    // holding up a call or the speaker's end, as a sound server slow to
    // answer would; that no call waits for the opening at all is shown by
    // DeviceSpeaker's tests, which hold the opening up.
    EXPECT_LT(longest, milliseconds(50)) << c.name;
    EXPECT_LT(destroyed - asked, milliseconds(1000)) << c.name;
  }
}

// The speaker that makeSpeaker makes, but on the test's clock: a file device
// takes the samples as fast as they come, so what it records depends on the
// times the tones were asked for alone.
TEST(AlsaSpeaker, PlaysTheClicksIntoTheDefaultDevice) {
  TemporaryDirectory directory;
  fs::path raw = directory.path() / "speaker.raw";
  // A stand-alone configuration: a file device over a sink that discards.
  AlsaConfiguration configuration(directory.path() / "asound.conf",
                                  "pcm.!default {\n  type file\n  slave.pcm { type null }\n  file \"" +
                                      raw.string() + "\"\n  format \"raw\"\n}\n");
  ASSERT_NE(alsa::library(), nullptr) << "these tests need Debian's libasound2";
  StandardErrorCapture errors(directory.path() / "stderr");
  constexpr std::size_t clicks = 5;
  // The calls for the high tones come late, as the game's thread may wake
  // late, by a little more each time.
  const microseconds late[2 * clicks] = {
      microseconds(0),    microseconds(300), microseconds(0),    microseconds(1200), microseconds(0),
      microseconds(2500), microseconds(0),   microseconds(4000), microseconds(0),    microseconds(5000)};
  std::vector<TimedTone> tones;
  for (std::size_t i = 0; i < 2 * clicks; ++i)
    tones.push_back({i % 2 ? 12000 : 100, i % 2 ? oneTick : halfTick, late[i]});
  {
    VirtualFeedClock clock;
    DeviceSpeaker speaker(clock.watching(&sound::openAlsaDefault), clock);
    ASSERT_TRUE(playBackToBack(speaker, clock, tones));
    ASSERT_TRUE(clock.advance(milliseconds(100)));  // the last tone fades and plays out
  }
  EXPECT_EQ(errors.text(), "");

  std::vector<Burst> bursts = splitIntoBursts(readRawSamples(raw.string()), sound::sampleRate);
  ASSERT_EQ(bursts.size(), 2u * clicks + 2) << "silence, the clicks' tones, silence";
  EXPECT_EQ(bursts.front().hertz, 0);
  EXPECT_EQ(bursts.back().hertz, 0);
  for (std::size_t i = 0; i < 2 * clicks; ++i) {
    const Burst& tone = bursts[1 + i];
    bool low = i % 2 == 0;
    EXPECT_NEAR(tone.hertz, low ? 100 : 12000, low ? 1 : 60) << "tone " << i;
    // From the call that asks for it to the call for the next; the last is
    // held for a successor, then fades.
    double asked = low ? 27.47 : 54.95;
    bool last = i + 1 == 2 * clicks;
    double shift = duration<double, std::milli>((last ? microseconds(0) : late[i + 1]) - late[i]).count();
    double held = last ? sound::ToneStream::lingerLimit.count() + 1.1 : 0.0;
    EXPECT_GE(tone.milliseconds(sound::sampleRate), asked + std::min(0.0, shift) - 0.5) << "tone " << i;
    EXPECT_LE(tone.milliseconds(sound::sampleRate), asked + std::max(0.0, shift) + held + 1.5)
        << "tone " << i;
  }
}
