#pragma once
// Reads recorded speaker output back as bursts of tone: stretches of square
// wave of one frequency, told apart by the spacing of their zero crossings,
// and stretches of silence between them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct Burst {
  int hertz;           // 0: silence
  std::size_t first;   // sample index
  std::size_t length;  // samples
  double milliseconds(int sampleRate) const { return 1000.0 * static_cast<double>(length) / sampleRate; }
};

// A burst is a stretch of half periods (runs of one sign) of about the same
// length; runs of two or more zero samples are silence. The half periods cut
// short where a tone starts or stops, and the fade of a tone into silence,
// count as part of their tone.
std::vector<Burst> splitIntoBursts(std::span<const std::int16_t> samples, int sampleRate);

std::vector<std::int16_t> readRawSamples(const std::string& path);  // 16-bit native, mono
