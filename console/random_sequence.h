#pragma once
// The game's one random sequence of reals in [0, 1). The Console owns one;
// tests hand it a scripted sequence instead.

#include <memory>

class RandomSequence {
 public:
  virtual ~RandomSequence() = default;
  virtual void seed(double secondsSinceMidnight) = 0;
  virtual double next() = 0;  // in [0, 1)
};

// A uniform generator seeded from the time of day.
std::unique_ptr<RandomSequence> makeClockSeededRandom();
