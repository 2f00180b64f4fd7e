#pragma once
// The clocks every host tells the Console by: steady time since the host
// began, and the local time of day that seeds the random sequence. Plain
// standard C++, the same on every machine.

#include <chrono>

#include "console/clock.h"

class HostClock {
 public:
  Time now() const { return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now() - start_); }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The local time of day in seconds since midnight, hundredths included.
double localSecondsSinceMidnight();
