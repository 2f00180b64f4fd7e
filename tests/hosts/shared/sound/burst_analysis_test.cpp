// The reader of recorded sound must itself be right, or the tests that rely
// on it prove nothing.
#include "burst_analysis.h"

#include <gtest/gtest.h>

#include "console/clock.h"
#include "hosts/shared/sound/square_wave.h"

using namespace sound;
using std::chrono::microseconds;

TEST(BurstAnalysis, FindsTheTonesAndSilencesOfAKnownStream) {
  struct Piece {
    int hertz;  // 0: silence
    microseconds duration;
  };
  const Piece pieces[] = {{0, microseconds(15'000)},    {100, ticksToTime(0.5)}, {12000, clockTick},
                          {100, ticksToTime(0.5)},      {12000, clockTick},      {0, microseconds(5'000)},
                          {440, microseconds(100'000)}, {0, microseconds(1'000)}};
  std::vector<std::int16_t> stream;
  WaveState wave;
  for (const Piece& piece : pieces) {
    if (piece.hertz == 0) {
      Rendered fade = renderFadeOut(wave);
      stream.insert(stream.end(), fade.samples.begin(), fade.samples.end());
      wave = fade.after;
      const auto silence = static_cast<std::size_t>(piece.duration.count() * sampleRate / 1'000'000);
      stream.resize(stream.size() + silence, 0);
      continue;
    }
    Rendered tone = renderTone(wave, piece.hertz, piece.duration);
    stream.insert(stream.end(), tone.samples.begin(), tone.samples.end());
    wave = tone.after;
  }

  std::vector<Burst> bursts = splitIntoBursts(stream, sampleRate);
  ASSERT_EQ(bursts.size(), std::size(pieces));
  for (std::size_t i = 0; i < bursts.size(); ++i) {
    EXPECT_EQ(bursts[i].hertz, pieces[i].hertz) << "burst " << i;
    // Edges are found to within a few samples (a fade belongs to the silence
    // after it only once it has reached zero).
    double expected = pieces[i].duration.count() / 1000.0;
    EXPECT_NEAR(bursts[i].milliseconds(sampleRate), expected, 1.1) << "burst " << i;
  }
}
