/*
 * Checks that the clock-seeded random numbers repeat for the same seed, change with it, and spread
 * evenly from 0 up to but not including 1.
 */
#include "console/random_sequence.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> draws(RandomSequence& random, int count) {
  std::vector<double> values;
  for (int draw = 0; draw < count; ++draw) values.push_back(random.next());
  return values;
}

TEST(ClockSeededRandom, TheSameMomentGivesTheSameSequenceAndAnotherADifferentOne) {
  auto first = makeClockSeededRandom();
  auto second = makeClockSeededRandom();
  auto later = makeClockSeededRandom();
  first->seed(36000.25);
  second->seed(36000.25);
  later->seed(36000.26);  // one hundredth later
  const std::vector<double> sequence = draws(*first, 20);
  EXPECT_EQ(sequence, draws(*second, 20));
  EXPECT_NE(sequence, draws(*later, 20));
}

TEST(ClockSeededRandom, DrawsLieInTheUnitIntervalAndSpreadEvenly) {
  auto random = makeClockSeededRandom();
  random->seed(0.0);
  constexpr int count = 70000;
  int sevenths[7] = {};
  for (double value : draws(*random, count)) {
    ASSERT_GE(value, 0.0);
    ASSERT_LT(value, 1.0);
    // The check above keeps the index in 0 to 6; a value of 1.0 would give 7, past the array.
    ++sevenths[static_cast<int>(value * 7)];
  }
  // Each seventh should get about 10000 draws, give or take 1000.
  for (int share : sevenths) EXPECT_NEAR(share, count / 7, count / 70);
}

}  // namespace
