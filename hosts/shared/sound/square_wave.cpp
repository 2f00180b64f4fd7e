#include "hosts/shared/sound/square_wave.h"

#include <algorithm>
#include <cmath>

namespace sound {
namespace {

constexpr std::int64_t microsPerSecond = 1'000'000;

// The integral of the unit square wave (+1 on the first half of the period,
// -1 on the second) from the start of the period to `phase`. Whole periods
// add nothing, so only the fraction counts.
double squareIntegral(double phase) {
  double within = phase - std::floor(phase);
  return within < 0.5 ? within : 1.0 - within;
}

// Each sample is the wave's mean over the sample's own span of time, so an
// edge that falls between two samples gives a sample in between rather than
// jittering by a whole sample: the wave keeps its pitch at any frequency.
double meanOverSample(double phase, double step) {
  return (squareIntegral(phase + step) - squareIntegral(phase)) / step;
}

double advance(double phase, double step, std::size_t samples) {
  double moved = phase + step * static_cast<double>(samples);
  return moved - std::floor(moved);
}

std::int64_t owedAfter(const WaveState& state, std::chrono::microseconds duration) {
  return (state.owedSampleMicros + duration.count() * sampleRate) % microsPerSecond;
}

}  // namespace

std::size_t toneLength(const WaveState& state, std::chrono::microseconds duration) {
  if (duration.count() <= 0) return 0;
  return static_cast<std::size_t>((state.owedSampleMicros + duration.count() * sampleRate) / microsPerSecond);
}

Rendered renderSamples(const WaveState& before, int hertz, std::size_t count) {
  Rendered wave;
  wave.after = before;
  if (count == 0) return wave;
  wave.samples.resize(count);
  double step = static_cast<double>(hertz) / sampleRate;
  for (std::size_t i = 0; i < count; ++i) {
    double gain = 1.0;
    if (before.silent && i < fadeSamples) gain = static_cast<double>(i + 1) / fadeSamples;
    double mean = meanOverSample(advance(before.phase, step, i), step);
    wave.samples[i] = static_cast<std::int16_t>(std::lround(toneAmplitude * gain * mean));
  }
  wave.after.phase = advance(before.phase, step, count);
  wave.after.silent = false;
  wave.after.level = wave.samples.back();
  return wave;
}

Rendered renderTone(const WaveState& before, int hertz, std::chrono::microseconds duration) {
  Rendered tone = renderSamples(before, hertz, toneLength(before, duration));
  if (duration.count() > 0) tone.after.owedSampleMicros = owedAfter(before, duration);
  return tone;
}

WaveState cutTone(const WaveState& before, const Rendered& tone, int hertz, std::size_t kept) {
  kept = std::min(kept, tone.samples.size());
  if (kept == 0) return before;
  WaveState after = tone.after;
  after.phase = advance(before.phase, static_cast<double>(hertz) / sampleRate, kept);
  after.level = tone.samples[kept - 1];
  return after;
}

Rendered renderFadeOut(const WaveState& before) {
  Rendered fade;
  fade.after = before;
  fade.after.silent = true;
  fade.after.level = 0;
  if (before.silent || before.level == 0) return fade;
  fade.samples.resize(fadeSamples);
  for (std::size_t i = 0; i < fade.samples.size(); ++i)
    fade.samples[i] = static_cast<std::int16_t>(
        std::lround(before.level * static_cast<double>(fade.samples.size() - 1 - i) / fadeSamples));
  return fade;
}

}  // namespace sound
