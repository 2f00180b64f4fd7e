// The advert's clicks from the real binary, through the real ALSA library,
// in a configuration made for the test: once into a file device, whose
// recording is read back burst by burst, and once with a default device
// that cannot open, which must look and run exactly the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "burst_analysis.h"
#include "console/clock.h"
#include "hosts/shared/sound/square_wave.h"
#include "hosts/shared/sound/tone_stream.h"
#include "temporary_directory.h"
#include "tests/support/expected_lines.h"
#include "tests/support/tmux_session.h"

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

const std::string& advert = expected::advert;
constexpr double halfTickMs = 1000.0 / ticksPerSecond / 2;
constexpr double oneTickMs = 1000.0 / ticksPerSecond;

std::string readText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

struct OpeningRun {
  double advertSeconds = 0;           // first advert character to the whole question
  std::vector<std::string> question;  // the screen then
  std::string standardError;
  std::optional<int> exitStatus;
};

// Plays the opening with ALSA configured by `alsaConfiguration`, measures the
// advert and turns the job down.
OpeningRun playOpening(const fs::path& directory, const std::string& alsaConfiguration) {
  fs::path configuration = directory / "asound.conf";
  std::ofstream(configuration) << alsaConfiguration;
  TmuxSession::Options options;
  options.environment = "ALSA_CONFIG_PATH='" + configuration.string() + "' ";
  TmuxSession session(moonrattleBinary() + " 2>'" + (directory / "stderr").string() + "'", options);

  OpeningRun run;
  bool started = session.waitFor(
      [](const std::vector<std::string>& rows) {
        for (const auto& row : rows)
          if (row.starts_with("W")) return true;
        return false;
      },
      60s);
  EXPECT_TRUE(started) << "the advert never began";
  auto first = steady_clock::now();
  EXPECT_TRUE(session.waitForText(advert, 30s)) << session.screenText();
  run.advertSeconds = duration<double>(steady_clock::now() - first).count();
  // Keys typed before the prompt are dropped: answer only once it stands.
  EXPECT_TRUE(session.waitFor([](const std::vector<std::string>& rows) {
    return rows.size() >= 24 && rows[22].starts_with(advert) && rows[23] == ">";
  })) << session.screenText();
  run.question = session.capture();
  session.typeLine("n");
  EXPECT_TRUE(session.waitForText(expected::wiseDecision, 10s)) << session.screenText();
  run.exitStatus = session.waitForExit(10s);
  run.standardError = readText(directory / "stderr");
  return run;
}

double median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                   values.end());
  return values[values.size() / 2];
}

std::string fileDevice(const fs::path& raw) {
  return "pcm.!default {\n  type file\n  slave.pcm { type null }\n  file \"" + raw.string() +
         "\"\n  format \"raw\"\n}\n";
}

}  // namespace

TEST(SoundEndToEnd, TheAdvertClicksThroughTheSoundDeviceAndRunsTheSameWithout) {
  TemporaryDirectory withSound("moonrattle-e2e-sound");
  TemporaryDirectory withoutSound("moonrattle-e2e-sound");
  fs::path raw = withSound.path() / "speaker.raw";
  // Both openings at once: each takes about twenty seconds.
  auto heard = std::async(std::launch::async, [&] { return playOpening(withSound.path(), fileDevice(raw)); });
  auto silent = std::async(std::launch::async, [&] {
    return playOpening(withoutSound.path(), "pcm.!default { type hw card 7 }\n");
  });
  OpeningRun sounding = heard.get();
  OpeningRun quiet = silent.get();

  for (const OpeningRun* run : {&sounding, &quiet}) {
    EXPECT_EQ(run->exitStatus, std::optional<int>(0));
    EXPECT_EQ(run->standardError, "") << "nothing may reach the terminal";
    // 68 characters after the first, 1.5 ticks apart but for the first step
    // of half a tick: 101 ticks, 5.55 s, give or take the screen's polling.
    // Each look at the pane starts a tmux client, which with every core busy
    // may take some tens of milliseconds: these bounds hold that many times
    // over, and the clicks themselves time the pace to the sample below.
    EXPECT_NEAR(run->advertSeconds, 101 / ticksPerSecond, 0.35);
  }
  EXPECT_EQ(sounding.question, quiet.question);
  EXPECT_NEAR(sounding.advertSeconds, quiet.advertSeconds, 0.25) << "the device set the pace";

  ASSERT_TRUE(fs::exists(raw)) << "nothing recorded: is Debian's libasound2 installed?";
  std::vector<Burst> bursts = splitIntoBursts(readRawSamples(raw.string()), sound::sampleRate);
  std::vector<Burst> tones;
  int gaps = -2;  // the silence before the first click and after the last
  for (const Burst& burst : bursts) {
    if (burst.hertz == 0)
      ++gaps;
    else
      tones.push_back(burst);
  }
  EXPECT_EQ(gaps, 0) << "silence between the clicks";
  ASSERT_EQ(tones.size(), 2 * advert.size());
  // Each tone lasts until the game asks for the next: as asked, give or take
  // how much later the game's wait for the next woke than its wait for this
  // one (and, after a wait that woke later than the next, what ALSA's 20 ms
  // buffer already held: at most a quarter of it). That is hundredths of a
  // millisecond on a quiet machine and some milliseconds, now and then, with
  // every core busy. So the typical tone of each kind, the median, is held to
  // a quarter of a millisecond, and every tone to anyToneMs, which a full
  // machine keeps and a tone of the wrong length (a tick for half a tick) does
  // not.
  constexpr double anyToneMs = 12.0;
  std::vector<double> lengths[2];
  std::vector<double> offsets;  // of each tone's start from where the game's schedule puts it
  double scheduledMs = 0;
  for (std::size_t i = 0; i < tones.size(); ++i) {
    bool low = i % 2 == 0;
    EXPECT_NEAR(tones[i].hertz, low ? 100 : 12000, low ? 1 : 60) << "tone " << i;
    double asked = low ? halfTickMs : oneTickMs;
    double ms = tones[i].milliseconds(sound::sampleRate);
    double startMs = 1000.0 * static_cast<double>(tones[i].first - tones[0].first) / sound::sampleRate;
    offsets.push_back(startMs - scheduledMs);
    scheduledMs += asked;
    if (i + 1 == tones.size()) {
      // Held for a successor that never comes, then faded.
      EXPECT_GE(ms, asked - anyToneMs);
      EXPECT_LE(ms, asked + anyToneMs + sound::ToneStream::lingerLimit.count() + 1.1);
      break;
    }
    EXPECT_NEAR(ms, asked, anyToneMs) << "tone " << i;
    lengths[i % 2].push_back(ms);
  }
  EXPECT_NEAR(median(lengths[0]), halfTickMs, 0.25);
  EXPECT_NEAR(median(lengths[1]), oneTickMs, 0.25);
  // How late a wait wakes does not add up: the clicks keep the game's time.
  // Each tone starts where the schedule puts it, counted from the first, give
  // or take how late that one wait woke, so the last tones are typically no
  // further from it than the first ones are: with every core busy they
  // differed by 0.6 ms at most, while a game that timed each tone from the
  // moment its wait woke fell 20 ms behind on a quiet machine.
  constexpr std::size_t some = 20;
  std::vector<double> firstOffsets(offsets.begin(), offsets.begin() + some);
  std::vector<double> lastOffsets(offsets.end() - some, offsets.end());
  const double drift = median(lastOffsets) - median(firstOffsets);
  EXPECT_NEAR(drift, 0.0, 3.0) << "the clicks fell behind the game's time";
  std::printf(
      "advert: %.3f s with sound, %.3f s without; 100 Hz bursts %.2f..%.2f ms (median %.3f), 12000 Hz "
      "%.2f..%.2f ms (median %.3f); the last tones start %.3f ms later against the schedule than the first\n",
      sounding.advertSeconds, quiet.advertSeconds, *std::min_element(lengths[0].begin(), lengths[0].end()),
      *std::max_element(lengths[0].begin(), lengths[0].end()), median(lengths[0]),
      *std::min_element(lengths[1].begin(), lengths[1].end()),
      *std::max_element(lengths[1].begin(), lengths[1].end()), median(lengths[1]), drift);
}
