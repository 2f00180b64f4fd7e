// One evening played from the first title line to the parents' return, through
// the real turn loop on the tests' machine.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "console/terminated.h"
#include "interpreter/turn_loop.h"
#include "tests/support/expected_lines.h"
#include "tests/support/game_fixture.h"
#include "tests/support/scripted_host.h"

namespace {

enum class Roll { none, miss, hit };  // what the look point after a line draws, if there is one

struct Step {
  const char* line;
  Roll roll;
};

// Every object collected first, then each escapade brought on by a hit and
// remedied; the last hit brings the parents home.
const std::vector<Step> evening = {
    {"get spray can", Roll::none},
    {"n", Roll::miss},
    {"w", Roll::miss},
    {"get tricycle", Roll::none},
    {"u", Roll::miss},
    {"get plate", Roll::none},
    {"u", Roll::miss},
    {"e", Roll::miss},
    {"u", Roll::miss},
    {"get key", Roll::none},
    {"d", Roll::miss},
    {"w", Roll::miss},
    {"w", Roll::miss},
    {"n", Roll::miss},
    {"get cigar", Roll::none},
    {"s", Roll::miss},
    {"e", Roll::miss},
    {"d", Roll::miss},
    {"d", Roll::miss},
    {"e", Roll::miss},
    {"e", Roll::miss},
    {"get leg of lamb", Roll::none},
    {"e", Roll::miss},
    {"get wrench", Roll::none},
    {"w", Roll::miss},
    {"w", Roll::miss},
    {"s", Roll::miss},
    {"open door", Roll::none},
    {"i", Roll::none},
    // The microwave, heard from the Living Room.
    {"l", Roll::hit},
    {"n", Roll::miss},
    {"e", Roll::miss},
    {"put plate in microwave", Roll::none},
    // The car, seen as it starts.
    {"e", Roll::hit},
    {"drop tricycle", Roll::none},
    // The toilet: seen in the Bathroom, fixed in the Basement.
    {"w", Roll::hit},
    {"w", Roll::miss},
    {"w", Roll::miss},
    {"u", Roll::miss},
    {"u", Roll::miss},
    {"e", Roll::miss},
    {"w", Roll::miss},
    {"d", Roll::miss},
    {"d", Roll::miss},
    {"e", Roll::miss},
    {"s", Roll::miss},
    {"w", Roll::miss},
    {"fix pipe with wrench", Roll::none},
    // The bees.
    {"e", Roll::hit},
    {"n", Roll::miss},
    {"w", Roll::miss},
    {"u", Roll::miss},
    {"u", Roll::miss},
    {"w", Roll::miss},
    {"spray bees", Roll::none},
    // The lion comes while the player stands in his room.
    {"l", Roll::hit},
    {"drop leg of lamb", Roll::none},
    // The bum.
    {"e", Roll::hit},
    {"e", Roll::miss},
    {"u", Roll::miss},
    {"drop cigar", Roll::none},
    // Home they come.
    {"d", Roll::hit},
};

// Finds each expected line after the one before it; returns the index of the
// last one found, or reports the first that is missing.
std::size_t expectInOrder(const Lines& transcript, const Lines& wanted, std::size_t from = 0) {
  std::size_t at = from;
  for (const std::string& line : wanted) {
    while (at < transcript.size() && transcript[at] != line) ++at;
    if (at == transcript.size()) {
      ADD_FAILURE() << "missing, or out of order: \"" << line << "\"";
      return transcript.size();
    }
    ++at;
  }
  return at - 1;
}

class WholeGameTest : public GameTest {
 protected:
  void SetUp() override {
    random->push(ScriptedRandom::miss);  // the first look, in the Living Room
    takeTheJob();
    for (const Step& step : evening) {
      host.typeLine(step.line);
      if (step.roll != Roll::none)
        random->push(step.roll == Roll::hit ? ScriptedRandom::hit : ScriptedRandom::miss);
    }
    host.typeLine("");  // the Enter after the farewell
    try {
      runGame(state, console);
    } catch (const Terminated& end) {
      status = end.status;
    }
    transcript = host.transcript();
  }

  int status = -1;
  Lines transcript;
};

TEST_F(WholeGameTest, TheEveningEndsWithStatusZeroAfterTheFinalEnter) {
  EXPECT_EQ(status, 0);
  EXPECT_EQ(host.waitingPromptedKeys(), 0) << "every line typed was read, the last one after the farewell";
  EXPECT_EQ(random->seeds, 1) << "seeded once, after the opening";
  const int looks = 1 + static_cast<int>(std::count_if(evening.begin(), evening.end(),
                                                       [](const Step& s) { return s.roll != Roll::none; }));
  EXPECT_EQ(random->drawn, looks) << "one draw per look point and no random reply on the way";
}

TEST_F(WholeGameTest, TheOpeningComesFirstThenTheLivingRoom) {
  const std::size_t arrived = expectInOrder(
      transcript, concat({expected::titleLines, {expected::advert, ">y", expected::arrival.back()}}));
  ASSERT_LT(arrived + 4, transcript.size());
  EXPECT_EQ(Lines(transcript.begin() + static_cast<long>(arrived) + 1,
                  transcript.begin() + static_cast<long>(arrived) + 5),
            (Lines{"", "", "", expected::room[livingRoom][0]}))
      << "the first room text follows the three empty lines directly";
}

TEST_F(WholeGameTest, EachEscapadeIsAnnouncedSeenAndRemediedInTurn) {
  std::size_t at = 0;
  const Lines* remedies[] = {nullptr,
                             &expected::plateRemedy,
                             &expected::tricycleRemedy,
                             &expected::pipeRemedy,
                             &expected::beeRemedy,
                             &expected::lambRemedy,
                             &expected::cigarRemedy};
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    at = expectInOrder(transcript, concat({expected::announcement[n], expected::scene[n], *remedies[n]}), at);
  }
  expectInOrder(transcript,
                concat({expected::room[bathroom], expected::parentsReturn, {expected::pressEnter}}), at);
}

TEST_F(WholeGameTest, NothingButTheFinalPromptFollowsTheParents) {
  const auto farewell = std::find(transcript.begin(), transcript.end(), expected::parentsReturn[2]);
  ASSERT_NE(farewell, transcript.end());
  Lines after(farewell, transcript.end());
  while (!after.empty() && after.back().empty()) after.pop_back();
  EXPECT_EQ(after.back(), expected::pressEnter);
  for (const std::string& line : after) EXPECT_NE(line.substr(0, 1), ">") << line;
}

TEST_F(WholeGameTest, OnlyTheKeyTheWrenchAndTheSprayCanAreLeft) {
  EXPECT_EQ(state.escapadeCount, Escapade::parentsReturn);
  EXPECT_EQ(state.kidBusy, 1);
  std::multiset<std::string> left;
  for (int room : roomNumbers())
    if (!state.roomObject[room].empty()) left.insert(state.roomObject[room]);
  for (int slot : inventorySlotNumbers())
    if (!state.inventory[slot].empty()) left.insert(state.inventory[slot]);
  EXPECT_EQ(left, (std::multiset<std::string>{"key", "spray can", "wrench"}));
  EXPECT_EQ(state.doorLocked[livingRoom], "");
}

}  // namespace
