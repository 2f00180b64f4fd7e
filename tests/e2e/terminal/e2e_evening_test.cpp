// The real game in an 80 x 25 terminal: refusing the job, being asked again,
// the pace of the advert on the real clock, and the whole evening of
// tests/support/evening_walkthrough.txt played to the parents' return.

#include <gtest/gtest.h>

#include <cctype>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/expected_lines.h"
#include "tests/support/opening_steps.h"
#include "tests/support/text_rows.h"
#include "tests/support/tmux_session.h"
#include "tests/support/walkthrough.h"

namespace {

using Rows = std::vector<std::string>;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(EveningEndToEnd, RefusingTheJobEndsTheProgramTwoSecondsLater) {
  TmuxSession session(moonrattleBinary());
  ASSERT_NO_FATAL_FAILURE(reachTheQuestion(session));
  session.typeLine("no");
  ASSERT_TRUE(session.waitFor(
      [](const Rows& rows) {
        const auto answer = lastRowEqual(rows, ">no");
        return answer && *answer + 1 < rows.size() && trimmed(rows[*answer + 1]) == expected::wiseDecision;
      },
      10s))
      << session.screenText();
  const auto decided = Clock::now();
  const std::optional<int> status = session.waitForExit(10s);
  const double waited = secondsSince(decided);
  ::testing::Test::RecordProperty("secondsToExit", std::to_string(waited));
  std::cout << "from \"" << expected::wiseDecision << "\" to the exit: " << waited << " s" << std::endl;
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, 0);
  EXPECT_GT(waited, 1.6);
  EXPECT_LT(waited, 2.6);
}

TEST(EveningEndToEnd, AnAnswerThatIsNeitherYesNorNoIsAskedAgain) {
  TmuxSession session(moonrattleBinary());
  ASSERT_NO_FATAL_FAILURE(reachTheQuestion(session));
  session.typeLine("maybe");
  ASSERT_TRUE(session.waitFor(
      [](const Rows& rows) {
        const auto answer = lastRowEqual(rows, ">maybe");
        return answer && *answer + 2 < rows.size() && trimmed(rows[*answer + 1]) == expected::askedAgain &&
               trimmed(rows[*answer + 2]) == ">";
      },
      10s))
      << session.screenText();
  session.typeLine("n");
  ASSERT_TRUE(session.waitForText(expected::wiseDecision, 10s)) << session.screenText();
  EXPECT_EQ(session.waitForExit(10s), std::optional<int>(0));
}

TEST(EveningEndToEnd, TheAdvertTypesItselfInAboutFiveAndAHalfSeconds) {
  TmuxSession session(moonrattleBinary());
  // No keys: the titles take their full time, and the advert begins on a
  // screen of its own.
  ASSERT_TRUE(session.waitFor(
      [](const Rows& rows) {
        for (const auto& row : rows) {
          const std::string text = trimmed(row);
          if (!text.empty() && expected::advert.compare(0, text.size(), text) == 0) return true;
        }
        return false;
      },
      60s))
      << session.screenText();
  const auto firstCharacter = Clock::now();
  ASSERT_TRUE(session.waitForText(expected::advert, 20s)) << session.screenText();
  const double typing = secondsSince(firstCharacter);
  ::testing::Test::RecordProperty("advertSeconds", std::to_string(typing));
  std::cout << "the advert typed itself in " << typing << " s" << std::endl;
  EXPECT_NEAR(typing, 5.6, 0.15 * 5.6);
}

// Plays the walkthrough through the terminal, noting the texts it awaits in
// every answer.
class EveningPlayer {
 public:
  EveningPlayer(TmuxSession& session, const std::vector<WalkthroughStep>& steps)
      : session_(session), awaited_(steps) {}

  // The first look comes before the first prompt: the first escapade may be
  // announced right below the Living Room.
  void sawTheFirstLook(const Rows& screen) { note(screen); }

  void play(const WalkthroughStep& step) {
    if (step.kind == WalkthroughStep::Kind::await) {
      for (int looks = 0; looks < 400 && !awaited_.came(step.textName) && !parentsHome_; ++looks)
        type(step.line);
      ASSERT_TRUE(awaited_.came(step.textName)) << "400 times " << step.line << " and no " << step.textName;
      return;
    }
    ASSERT_FALSE(parentsHome_) << "the evening ended before " << step.line;
    ASSERT_TRUE(holdsInOrder(type(step.line), step.text))
        << step.line << " did not bring " << step.textName << "\n"
        << session_.screenText();
    if (step.kind == WalkthroughStep::Kind::remedy) awaited_.remedied();
  }

  bool parentsHome() const { return parentsHome_; }

 private:
  // Types a line and waits for its answer: the rows between its echo and the
  // next prompt (or the final prompt of the parents' return). Successive
  // lines alternate their case, so that an echo is never taken for the one
  // before it.
  Rows type(std::string line) {
    for (char& c : line) c = static_cast<char>(shout_ ? std::toupper(c) : std::tolower(c));
    shout_ = !shout_;
    session_.typeLine(line);
    Rows answer;
    const bool done = session_.waitFor(
        [&](const Rows& rows) {
          std::vector<std::size_t> prompts;
          for (std::size_t row = 0; row < rows.size(); ++row)
            if (!rows[row].empty() && rows[row][0] == '>') prompts.push_back(row);
          if (prompts.empty() || trimmed(rows[prompts.back()]) != ">" + line) {
            if (prompts.size() < 2 || trimmed(rows[prompts.back()]) != ">") return false;
            if (trimmed(rows[prompts[prompts.size() - 2]]) != ">" + line) return false;
            answer.assign(rows.begin() + static_cast<long>(prompts[prompts.size() - 2]) + 1,
                          rows.begin() + static_cast<long>(prompts.back()));
            return true;
          }
          // The echo is the last prompt row: only the parents' return ends so.
          if (!anyRowHolds(rows, expected::pressEnter)) return false;
          answer.assign(rows.begin() + static_cast<long>(prompts.back()) + 1, rows.end());
          parentsHome_ = true;
          return true;
        },
        15s);
    if (!done) ADD_FAILURE() << "no answer to " << line << ":\n" << session_.screenText();
    note(answer);
    return answer;
  }

  void note(const Rows& rows) {
    for (const std::string& wrong : awaited_.note(rows)) ADD_FAILURE() << wrong;
  }

  TmuxSession& session_;
  AwaitedTexts awaited_;
  bool parentsHome_ = false;
  bool shout_ = false;
};

TEST(EveningEndToEnd, AWholeEveningEndsWithTheParentsReturn) {
  const std::vector<WalkthroughStep> walkthrough = eveningWalkthrough();
  TmuxSession session(moonrattleBinary());
  ASSERT_NO_FATAL_FAILURE(takeTheJob(session));
  ASSERT_TRUE(session.waitFor([](const Rows& rows) { return lastRowEqual(rows, ">").has_value(); }, 10s));

  EveningPlayer player(session, walkthrough);
  player.sawTheFirstLook(session.capture());
  for (const WalkthroughStep& step : walkthrough) ASSERT_NO_FATAL_FAILURE(player.play(step));
  ASSERT_TRUE(player.parentsHome()) << "the walkthrough ended before the evening";
  session.typeLine("");
  EXPECT_EQ(session.waitForExit(10s), std::optional<int>(0)) << session.screenText();
}

}  // namespace
