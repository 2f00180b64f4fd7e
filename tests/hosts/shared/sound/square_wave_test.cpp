/*
 * Checks the square wave renderer by the samples it returns: pitch, length, loudness, fades and
 * the joins between tones. renderTone takes a WaveState and hands back samples with an after
 * state, and several tests feed that state into the next call, since it carries the phase and the
 * fraction of a sample from tone to tone. A default WaveState is silent and so fades in, while
 * sounding() gives one in mid-tone for tests of exact levels. cutTone and renderSamples are held
 * to the same rule: a tone rendered in pieces must match the whole.
 */
#include "hosts/shared/sound/square_wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "console/clock.h"

using namespace sound;
using std::chrono::microseconds;

namespace {

// Half a tick comes to 1318.70 samples and a whole one to 2637.36, so both leave a fraction over
// for the length tests.
constexpr microseconds halfTick = ticksToTime(0.5);
constexpr microseconds oneTick = clockTick;

// Compares each sample with the last one that was not zero, so high, zero, low counts as one
// change and not two.
int signChanges(const std::vector<std::int16_t>& samples) {
  int changes = 0;
  int last = 0;
  for (std::int16_t sample : samples) {
    int sign = (sample > 0) - (sample < 0);
    if (sign == 0) continue;  // an edge that falls mid-sample
    if (last != 0 && sign != last) ++changes;
    last = sign;
  }
  return changes;
}

int peak(const std::vector<std::int16_t>& samples) {
  int highest = 0;
  for (std::int16_t sample : samples) highest = std::max(highest, std::abs(static_cast<int>(sample)));
  return highest;
}

// A wave already sounding, so that no fade-in is involved.
WaveState sounding(double phase = 0.0) {
  WaveState state;
  state.silent = false;
  state.phase = phase;
  state.level = toneAmplitude;
  return state;
}

}  // namespace

TEST(SquareWave, HasTheToneFrequency) {
  struct Case {
    int hertz;
    microseconds duration;
  };
  const Case cases[] = {{37, microseconds(1'000'000)},
                        {100, microseconds(1'000'000)},
                        {440, microseconds(250'000)},
                        {1000, microseconds(1'000'000)},
                        {3000, microseconds(100'000)},
                        {7919, microseconds(100'000)},
                        {12000, microseconds(1'000'000)},
                        {12000, oneTick},
                        {100, halfTick}};
  for (const Case& c : cases) {
    Rendered tone = renderTone(WaveState{}, c.hertz, c.duration);
    double expected = 2.0 * c.hertz * static_cast<double>(c.duration.count()) / 1e6;
    // The edges at the very start and end of a tone may or may not be counted, hence the
    // tolerance. 100 Hz for half a tick expects 5.49 changes, so 4, 5 or 6 will do.
    EXPECT_NEAR(signChanges(tone.samples), expected, 1.5)
        << c.hertz << " Hz for " << c.duration.count() << " us";
  }
}

TEST(SquareWave, TwelveKilohertzIsTwoSamplesHighTwoLow) {
  Rendered tone = renderTone(sounding(), 12000, microseconds(1000));
  std::vector<std::int16_t> period = {toneAmplitude, toneAmplitude, -toneAmplitude, -toneAmplitude};
  for (std::size_t i = 0; i < tone.samples.size(); ++i)
    ASSERT_EQ(tone.samples[i], period[i % 4]) << "sample " << i;
}

TEST(SquareWave, IsExactlyAsLongAsTheTone) {
  struct Case {
    microseconds duration;
    std::size_t samples;
  };
  const Case cases[] = {{halfTick, 1318},  // 1318.70
                        {oneTick, 2637},   // 2637.36
                        {microseconds(1'000'000), 48000},
                        {microseconds(20), 0},  // less than one sample
                        {microseconds(0), 0}};
  // The count is rounded down: 20 us is 0.96 of a sample and gives none.
  for (const Case& c : cases)
    EXPECT_EQ(renderTone(WaveState{}, 440, c.duration).samples.size(), c.samples)
        << c.duration.count() << " us";
}

// Rounding down each tone by itself would lose time. A thousand tones of 20 us would give no
// samples at all, yet together they last 20,000 us and must give 960.
TEST(SquareWave, CarriesTheFractionOfASampleSoManyTonesAddUpExactly) {
  struct Case {
    std::vector<microseconds> pattern;  // played over and over
    int repeats;
  };
  const Case cases[] = {{{halfTick}, 1000}, {{halfTick, oneTick}, 500}, {{microseconds(20)}, 1000}};
  for (const Case& c : cases) {
    WaveState state;
    std::size_t total = 0;
    std::int64_t micros = 0;
    for (int r = 0; r < c.repeats; ++r)
      for (microseconds duration : c.pattern) {
        Rendered tone = renderTone(state, r % 2 ? 100 : 12000, duration);
        total += tone.samples.size();
        micros += duration.count();
        // Hands on the fraction left over; starting each tone from a fresh state would drop it
        // every time.
        state = tone.after;
      }
    // Multiplies before dividing, in 64 bits, so that the sum rounds down just once, at the end.
    EXPECT_EQ(total, static_cast<std::size_t>(micros * sampleRate / 1'000'000)) << micros << " us in all";
  }
}

TEST(SquareWave, IsModeratelyLoud) {
  // Clearly heard, and at most a fifth of full scale so that headphones do
  // not startle. Above half the sample rate the wave averages out.
  constexpr int fullScale = 32767;
  for (int hertz : {37, 100, 1000, 12000, 32767}) {
    int loudest = peak(renderTone(WaveState{}, hertz, microseconds(100'000)).samples);
    EXPECT_LE(loudest, fullScale / 5) << hertz << " Hz";
    // Up to a quarter of the sample rate each half period lasts two samples or more, so at least
    // one sample lies wholly inside it and shows the full amplitude. 12000 Hz is just included.
    if (hertz <= sampleRate / 4) {
      EXPECT_GE(loudest, fullScale / 6) << hertz << " Hz";
    }
  }
}

// The lengths must add up as well as the levels. 60,000 us is 2880 samples; split at 5,010 us, the
// first part gives 240 and carries 0.48, which with the second part's 2639.52 makes the other
// 2640. A first part of 1 us gives no samples, so there the state alone must carry the tone.
TEST(SquareWave, ToneSplitInTwoIsTheSameAsTheWholeTone) {
  const int hertzes[] = {100, 440, 12000};
  const microseconds firstParts[] = {microseconds(1), microseconds(5'010), halfTick,
                                     oneTick - microseconds(1)};
  for (int hertz : hertzes)
    for (microseconds first : firstParts) {
      Rendered whole = renderTone(sounding(0.3), hertz, microseconds(60'000));
      Rendered part1 = renderTone(sounding(0.3), hertz, first);
      Rendered part2 = renderTone(part1.after, hertz, microseconds(60'000) - first);
      std::vector<std::int16_t> joined = part1.samples;
      joined.insert(joined.end(), part2.samples.begin(), part2.samples.end());
      // Stops the test on a wrong length, before the loop below can index past the end of the
      // whole tone.
      ASSERT_EQ(joined.size(), whole.samples.size()) << hertz << " Hz split at " << first.count();
      for (std::size_t i = 0; i < joined.size(); ++i)
        ASSERT_NEAR(joined[i], whole.samples[i], 1)
            << hertz << " Hz split at " << first.count() << ", sample " << i;
    }
}

TEST(SquareWave, NextToneTakesUpThePhaseWithoutAGap) {
  // The advert's click: 100 Hz for half a tick ends in the low half of its
  // period, so the tone after it goes on low instead of starting high again.
  Rendered low = renderTone(sounding(), 100, halfTick);
  ASSERT_LT(low.samples.back(), 0);
  for (int nextHertz : {100, 440, 12000}) {
    Rendered next = renderTone(low.after, nextHertz, oneTick);
    EXPECT_LT(next.samples.front(), 0) << nextHertz << " Hz";
    EXPECT_GE(std::abs(next.samples.front()), toneAmplitude / 2) << nextHertz << " Hz: no fade between tones";
    // Takes eight samples from each side of the join. A single zero may be an edge falling
    // mid-sample; two in a row would be a gap.
    std::vector<std::int16_t> junction(low.samples.end() - 8, low.samples.end());
    junction.insert(junction.end(), next.samples.begin(), next.samples.begin() + 8);
    for (std::size_t i = 0; i + 1 < junction.size(); ++i)
      EXPECT_FALSE(junction[i] == 0 && junction[i + 1] == 0) << nextHertz << " Hz: silence at the junction";
  }
}

TEST(SquareWave, FadesInAfterSilenceAndOutIntoIt) {
  Rendered tone = renderTone(WaveState{}, 100, halfTick);
  // The fade-in climbs in fadeSamples equal steps, the first sample being one step up and the last
  // at full level. The 1 allows for rounding.
  EXPECT_LE(std::abs(tone.samples.front()), toneAmplitude / fadeSamples + 1);
  EXPECT_EQ(tone.samples[fadeSamples - 1], toneAmplitude);
  // The samples can rise all the way only because the fade fits in the first high half period, 240
  // samples at 100 Hz.
  for (std::size_t i = 1; i < fadeSamples; ++i)
    EXPECT_GT(tone.samples[i], tone.samples[i - 1]) << "sample " << i;

  // One of these starts leaves the tone high and the other low, so the fade is tried from both
  // signs.
  for (double phase : {0.1, 0.6}) {  // ending high, ending low
    Rendered end = renderTone(sounding(phase), 100, halfTick);
    Rendered fade = renderFadeOut(end.after);
    ASSERT_EQ(fade.samples.size(), static_cast<std::size_t>(fadeSamples));
    EXPECT_TRUE(fade.after.silent);
    EXPECT_EQ(fade.samples.back(), 0);
    // Starting from the tone's last sample puts the step from tone to fade under the same limit as
    // the steps within the fade.
    std::int16_t previous = end.samples.back();
    for (std::int16_t sample : fade.samples) {
      EXPECT_LE(std::abs(sample), std::abs(previous));
      EXPECT_LE(std::abs(sample - previous), toneAmplitude / fadeSamples + 1) << "a step that pops";
      previous = sample;
    }
  }
  EXPECT_TRUE(renderFadeOut(WaveState{}).samples.empty()) << "silence needs no fade";
}

TEST(SquareWave, ToneCutShortGoesOnFromWhereItStopped) {
  for (int hertz : {100, 440, 12000})
    for (std::size_t kept : {std::size_t{1}, std::size_t{700}, std::size_t{1317}}) {
      // cutTone gets the state from before the tone and the number of samples kept, and must give
      // the state as it stood after the last of those.
      WaveState before = sounding(0.2);
      Rendered whole = renderTone(before, hertz, halfTick);
      WaveState cut = cutTone(before, whole, hertz, kept);
      // Asks for a number of samples, not a duration. Half a tick has 1318, so keeping 1317 leaves
      // just one to render.
      Rendered rest = renderSamples(cut, hertz, whole.samples.size() - kept);
      EXPECT_EQ(cut.level, whole.samples[kept - 1]);
      for (std::size_t i = 0; i < rest.samples.size(); ++i)
        ASSERT_NEAR(rest.samples[i], whole.samples[kept + i], 1) << hertz << " Hz cut at " << kept;
    }
}
