/*
 * Reads the clock once, so the calendar fields and the fraction describe the same instant.
 */
#include "console/host_clock.h"

#include <ctime>

double localSecondsSinceMidnight() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const std::tm* local = std::localtime(&seconds);  // the game's one thread asks
  if (local == nullptr) return 0.0;
  // Puts back what whole seconds lose: 09:30:15.25 gives 34215.25.
  const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
  return local->tm_hour * 3600.0 + local->tm_min * 60.0 + local->tm_sec +
         std::chrono::duration<double>(sinceSecond).count();
}
