#include "hosts/shared/sound/stream_clock.h"

#include <gtest/gtest.h>

using namespace sound;
using namespace std::chrono;

namespace {
const SteadyTime start = SteadyTime{} + hours(1);
}

TEST(StreamClock, CountsDownWhatIsBufferedAsTimePasses) {
  StreamClock clock;
  clock.wrote(4800, start);  // 100 ms
  struct Case {
    microseconds later;
    std::size_t buffered;
  };
  const Case cases[] = {{microseconds(0), 4800},
                        {milliseconds(50), 2400},
                        {milliseconds(100), 0},
                        {seconds(5), 0},
                        {microseconds(-10), 4800}};
  for (const Case& c : cases)
    EXPECT_EQ(clock.buffered(start + c.later), c.buffered) << c.later.count() << " us";
}

TEST(StreamClock, NamesTheMomentWhenOnlySoMuchIsLeft) {
  // Waking at that moment must find no more than that left, or the speaker's
  // thread would wake again and again until the clock caught up.
  StreamClock clock;
  clock.wrote(1000, start);
  clock.wrote(1, start + microseconds(7));
  for (std::size_t left : {0u, 1u, 7u, 480u, 719u, 1000u}) {
    SteadyTime when = clock.whenBuffered(left);
    EXPECT_LE(clock.buffered(when), left) << left;
    EXPECT_GT(clock.buffered(when - microseconds(25)), left) << left << ": named too late";
  }
}

TEST(StreamClock, AStreamThatRanDryStartsAgainFromTheNextWrite) {
  StreamClock clock;
  clock.wrote(480, start);
  SteadyTime later = start + seconds(1);
  clock.wrote(480, later);
  EXPECT_EQ(clock.buffered(later), 480u);
  EXPECT_EQ(clock.buffered(later + milliseconds(5)), 240u);
  EXPECT_EQ(clock.frameAt(later), 480);
}

TEST(StreamClock, ADeviceFullSoonerThanExpectedSetsTheClockBack) {
  StreamClock clock;
  clock.wrote(4800, start);
  SteadyTime now = start + milliseconds(50);  // by the clock, half has been heard
  clock.wrote(960, now);
  clock.deviceFull(4800, now);  // but the device still holds a full buffer
  EXPECT_EQ(clock.buffered(now), 4800u);
  EXPECT_EQ(clock.buffered(now + milliseconds(10)), 4320u);
}
