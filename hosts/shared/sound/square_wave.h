#pragma once
// The PC speaker's sound as samples: a square wave of the tone's frequency,
// 16-bit signed mono at 48 kHz. Rendering is a pure function of the wave's
// state before a tone, so tones rendered one after another join into one
// unbroken stream: the phase carries over (no jump at the junction) and so
// does the fraction of a sample that a tone's length leaves over (the total
// length of many tones is exact, not rounded once per tone).

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sound {

inline constexpr int sampleRate = 48000;
// About a fifth of full scale: clearly heard, never startling in headphones.
inline constexpr std::int16_t toneAmplitude = 6000;
// Sound that starts after silence, or stops into it, is ramped over 1 ms so
// that the step from or to zero does not pop.
inline constexpr int fadeSamples = sampleRate / 1000;

struct WaveState {
  double phase = 0.0;  // where in the period the next sample starts, [0, 1): first half high
  // Sample time owed by earlier tones: microseconds × sampleRate not yet
  // worth a whole sample, below 1'000'000.
  std::int64_t owedSampleMicros = 0;
  bool silent = true;      // nothing sounds: the next tone fades in
  std::int16_t level = 0;  // the last sample written
};

struct Rendered {
  std::vector<std::int16_t> samples;
  WaveState after;
};

// How many samples a tone of `duration` takes when it follows `state`.
std::size_t toneLength(const WaveState& state, std::chrono::microseconds duration);

// The tone, exactly toneLength samples long, continuing the wave of `before`.
Rendered renderTone(const WaveState& before, int hertz, std::chrono::microseconds duration);

// `count` samples more of the wave at `hertz`, owing nothing: sound that
// outlasts the tones asked for (a tone held until a late successor).
Rendered renderSamples(const WaveState& before, int hertz, std::size_t count);

// The state after only the first `kept` samples of the tone that renderTone
// gave for (before, hertz, ...): for a tone cut short by the next one.
WaveState cutTone(const WaveState& before, const Rendered& tone, int hertz, std::size_t kept);

// A ramp from the last level down to zero, leaving the wave silent.
Rendered renderFadeOut(const WaveState& before);

}  // namespace sound
