#include "console/random_sequence.h"

#include <cmath>
#include <cstdint>
#include <random>

namespace {

class ClockSeededRandom final : public RandomSequence {
 public:
  // Hundredths of a second since midnight: each run starts somewhere else.
  void seed(double secondsSinceMidnight) override {
    engine_.seed(static_cast<std::uint64_t>(std::llround(secondsSinceMidnight * 100.0)));
  }

  // The top 53 bits as a fraction: uniform, and never 1 (the standard
  // distributions may round up to 1 on some libraries).
  double next() override {
    constexpr int mantissaBits = 53;
    return static_cast<double>(engine_() >> (64 - mantissaBits)) * std::ldexp(1.0, -mantissaBits);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace

std::unique_ptr<RandomSequence> makeClockSeededRandom() { return std::make_unique<ClockSeededRandom>(); }
