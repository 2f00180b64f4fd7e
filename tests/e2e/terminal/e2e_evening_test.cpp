// The real game in an 80 x 25 terminal: refusing the job, being asked again,
// the pace of the advert on the real clock, and a whole evening played to the
// parents' return. The escapades come at random, so the player looks until
// each one is announced and then walks to its remedy.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <deque>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "state/numbered_array.h"
#include "tests/support/opening_steps.h"
#include "tests/support/text_rows.h"
#include "tests/support/tmux_session.h"

namespace {

using Rows = std::vector<std::string>;
using Clock = std::chrono::steady_clock;

const std::string advert = "WANTED: Someone to babysit four year old...$50....Want the job? (y/n)";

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
        return answer && *answer + 1 < rows.size() && trimmed(rows[*answer + 1]) == "A wise decision.";
      },
      10s))
      << session.screenText();
  const auto decided = Clock::now();
  const std::optional<int> status = session.waitForExit(10s);
  const double waited = secondsSince(decided);
  ::testing::Test::RecordProperty("secondsToExit", std::to_string(waited));
  std::cout << "from \"A wise decision.\" to the exit: " << waited << " s" << std::endl;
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
        return answer && *answer + 2 < rows.size() &&
               trimmed(rows[*answer + 1]) == "Well...DOST THOU WANT THE JOB???" &&
               trimmed(rows[*answer + 2]) == ">";
      },
      10s))
      << session.screenText();
  session.typeLine("n");
  ASSERT_TRUE(session.waitForText("A wise decision.", 10s)) << session.screenText();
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
          if (!text.empty() && advert.compare(0, text.size(), text) == 0) return true;
        }
        return false;
      },
      60s))
      << session.screenText();
  const auto firstCharacter = Clock::now();
  ASSERT_TRUE(session.waitForText(advert, 20s)) << session.screenText();
  const double typing = secondsSince(firstCharacter);
  ::testing::Test::RecordProperty("advertSeconds", std::to_string(typing));
  std::cout << "the advert typed itself in " << typing << " s" << std::endl;
  EXPECT_NEAR(typing, 5.6, 0.15 * 5.6);
}

// The house, for finding the way: exits East, West, North, South, Up, Down.
constexpr NumberedArray<std::array<int, 6>, 13> houseMap = {{{
    {0, 0, 0, 0, 0, 0},
    {2, 0, 0, 0, 0, 0},
    {0, 1, 4, 0, 0, 0},
    {4, 0, 0, 0, 7, 0},
    {5, 3, 0, 2, 0, 0},
    {6, 4, 0, 0, 0, 0},
    {0, 5, 0, 0, 0, 0},
    {0, 0, 0, 0, 9, 3},
    {9, 0, 11, 0, 0, 0},
    {10, 8, 0, 0, 0, 7},
    {0, 9, 0, 0, 12, 0},
    {0, 0, 0, 8, 0, 0},
    {0, 0, 0, 0, 0, 10},
}}};
constexpr std::array<const char*, 6> moveLetters = {"e", "w", "n", "s", "u", "d"};

// Shortest way between two rooms; the Basement only once its door is open.
std::vector<std::string> wayBetween(int from, int to, bool doorOpen) {
  NumberedArray<int, 13> cameFrom{};
  NumberedArray<std::size_t, 13> byMove{};
  cameFrom.fill(-1);
  cameFrom[from] = from;
  std::deque<int> queue{from};
  while (!queue.empty()) {
    const int room = queue.front();
    queue.pop_front();
    for (std::size_t d = 0; d < moveLetters.size(); ++d) {
      const int next = houseMap[room][d];
      if (next == 0 || cameFrom[next] != -1 || (next == 1 && !doorOpen)) continue;
      cameFrom[next] = room;
      byMove[next] = d;
      queue.push_back(next);
    }
  }
  std::vector<std::string> moves;
  for (int room = to; room != from; room = cameFrom[room])
    moves.insert(moves.begin(), moveLetters[byMove[room]]);
  return moves;
}

const NumberedArray<std::string, 7> announcementStarts = {{
    "",
    "Suddenly, you hear a thump from the kitchen! There is a click, and then",
    "Vrooom! Vroom! You hear the car purr to life from the garage; BAM! CRASH!",
    "FLUSH! You hear the toilet flush up in the bathroom. And then...",
    "Bzzzz! Bzzzz! You suddenly hear strange buzzing sounds from the bedroom...",
    "Suddenly, you hear a latch pop open and a squealing door...from up near the",
    "There is suddenly heard a clicking shutter from way up in the attic.",
}};

struct Remedy {
  int room;
  const char* line;
  const char* answer;
};
const NumberedArray<Remedy, 7> remedies = {{{
    {0, "", ""},
    {5, "put plate", "Click! You drop in the metal plate just as the timer reaches zero!"},
    {6, "drop tricycle", "The kid sees his tricycle, jumps out of the car and rides away."},
    {1, "fix pipe with wrench", "The pipe bursts open and out plops the kid in a flood of water!"},
    {8, "spray bees", "PSSSST! The can was filled with bug killer. The bees are dead."},
    {8, "drop leg of lamb", "The lion, long since trained with food, peacefully takes the meat and lumbers"},
    {12, "drop cigar", "\"Why, thankee, ma'am!\""},
}}};

// Plays the game through the terminal, keeping track of where it stands.
class Babysitter {
 public:
  explicit Babysitter(TmuxSession& session) : session_(session) {}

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
          if (!anyRowHolds(rows, "     Press ENTER to EXIT")) return false;
          answer.assign(rows.begin() + static_cast<long>(prompts.back()) + 1, rows.end());
          parentsHome_ = true;
          return true;
        },
        15s);
    if (!done) ADD_FAILURE() << "no answer to " << line << ":\n" << session_.screenText();
    noteAnnouncements(answer);
    return answer;
  }

  void walkTo(int room) {
    for (const std::string& move : wayBetween(room_, room, doorOpen_)) {
      type(move);
      room_ = houseMap[room_][std::string("ewnsud").find(move[0])];
    }
  }

  void take(int room, const std::string& object) {
    walkTo(room);
    EXPECT_TRUE(anyRowHolds(type("get " + object), "Ok, " + object + ": taken.")) << object;
  }

  void openTheDoor() {
    walkTo(2);
    EXPECT_TRUE(anyRowHolds(type("open door"), "Click. The door opens..."));
    doorOpen_ = true;
  }

  // The first look point comes before the first prompt: the first escapade
  // may be announced right below the Living Room.
  void sawTheFirstLook(const Rows& screen) { noteAnnouncements(screen); }

  // Looks until the next escapade is announced (or the parents come home).
  void lookUntilSomethingHappens() {
    for (int looks = 0; looks < 400 && !busy_ && !parentsHome_; ++looks) type("l");
    ASSERT_TRUE(busy_ || parentsHome_) << "400 looks and nothing happened";
  }

  void remedy() {
    const Remedy& r = remedies[escapade_];
    walkTo(r.room);
    ASSERT_TRUE(anyRowHolds(type(r.line), r.answer)) << "escapade " << escapade_ << "\n"
                                                     << session_.screenText();
    busy_ = false;
  }

  int escapade() const { return escapade_; }
  bool busy() const { return busy_; }
  bool parentsHome() const { return parentsHome_; }

 private:
  void noteAnnouncements(const Rows& answer) {
    for (int n = 1; n <= 6; ++n) {
      if (!anyRowHolds(answer, announcementStarts[n])) continue;
      EXPECT_FALSE(busy_) << "escapade " << n << " began during another";
      EXPECT_EQ(n, escapade_ + 1) << "escapades come in order";
      escapade_ = n;
      busy_ = true;
    }
    if (anyRowHolds(answer, "The parents return...")) {
      EXPECT_EQ(escapade_, 6);
      EXPECT_FALSE(busy_);
    }
  }

  TmuxSession& session_;
  int room_ = 2;
  bool doorOpen_ = false;
  int escapade_ = 0;
  bool busy_ = false;
  bool parentsHome_ = false;
  bool shout_ = false;
};

TEST(EveningEndToEnd, AWholeEveningEndsWithTheParentsReturn) {
  TmuxSession session(moonrattleBinary());
  ASSERT_NO_FATAL_FAILURE(takeTheJob(session));
  ASSERT_TRUE(session.waitFor([](const Rows& rows) { return lastRowEqual(rows, ">").has_value(); }, 10s));

  Babysitter sitter(session);
  sitter.sawTheFirstLook(session.capture());
  sitter.take(2, "spray can");
  sitter.take(3, "tricycle");
  sitter.take(7, "metal plate");
  sitter.take(12, "key");
  sitter.take(11, "cigar");
  sitter.take(5, "leg of lamb");
  sitter.take(6, "wrench");
  sitter.openTheDoor();

  while (!sitter.parentsHome()) {
    if (!sitter.busy()) sitter.lookUntilSomethingHappens();
    if (sitter.parentsHome() || ::testing::Test::HasFatalFailure()) break;
    sitter.remedy();
    if (::testing::Test::HasFatalFailure()) break;
  }
  ASSERT_TRUE(sitter.parentsHome());
  EXPECT_TRUE(session.waitForText("\"So, wong! Come babyfit again sometime. We'll has fun!\"", 10s));
  session.typeLine("");
  EXPECT_EQ(session.waitForExit(10s), std::optional<int>(0)) << session.screenText();
}

}  // namespace
