// The opening: the gliding title lines, the banner, the advert typed out with
// its clicks, the question and the arrival at the house.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "console/console.h"
#include "console/terminated.h"
#include "story/banner.h"
#include "story/opening.h"
#include "tests/support/clock_ticks.h"
#include "tests/support/expected_lines.h"
#include "tests/support/game_fixture.h"
#include "tests/support/screen_rows.h"
#include "tests/support/scripted_host.h"

namespace {

// Microseconds, the unit of the Time counts compared below. It stays a double because half ticks
// are needed, and comparisons made with it allow for rounding.
constexpr double tickMicroseconds = 1e6 / ticksPerSecond;
const Time twoSeconds = ticks(36);
// The timing tests rely on this count: the advert is taken to begin after seven full pauses, and a
// key is tried in each of them.
constexpr int pausesBeforeTheAdvert = 7;

const std::string& titleLine1 = expected::titleLines[0];
const std::string& titleLine2 = expected::titleLines[1];
const std::string& titleLine3 = expected::titleLines[2];
const std::string& advert = expected::advert;

// The whole screen expected: the given rows hold their text, every other row is blank.
Lines screenWith(const std::vector<std::pair<std::size_t, std::string>>& texts) {
  // One element more than the screen has rows, so that rows can be indexed from 1 as on the
  // screen; element 0 stays empty.
  Lines rows(Screen::rows + 1);
  for (const auto& [row, text] : texts) rows[row] = text;
  return rows;
}

// Runs the opening on the fixture's scripted machine and turns the ways it can stop into an
// Outcome. Tests that need a fresh machine for each case build their own ScriptedHost and Console
// instead.
class OpeningTest : public GameTest {
 protected:
  // Has to be switched on before the opening runs, since distinctScreens reads the stored screens
  // afterwards.
  OpeningTest() { host.keepEveryScreen(); }

  enum class Outcome { tookTheJob, refused, waitingForAnAnswer };

  // With no answer scripted, the opening runs as far as the question and ScriptExhausted ends it
  // there. Most tests of the title, banner and advert use that to inspect everything shown before
  // an answer.
  Outcome run() {
    try {
      runOpening(console);
      return Outcome::tookTheJob;
    } catch (const Terminated& end) {
      // Set only on a refusal; -1 otherwise.
      exitStatus = end.status;
      return Outcome::refused;
    } catch (const ScriptExhausted&) {
      return Outcome::waitingForAnAnswer;
    }
  }

  // The screens shown in a display mode, each change once.
  std::vector<Screen> distinctScreens(DisplayMode mode) const {
    std::vector<Screen> screens;
    for (const auto& shown : host.screensShown()) {
      // Filtering by mode comes first, so a screen is compared with the last one kept of the same
      // mode.
      if (shown.screen.mode != mode) continue;
      // Only the cells count, so a moved cursor makes no new entry. A picture that comes back
      // after a different one is kept again.
      if (!screens.empty() && screens.back().cells == shown.screen.cells) continue;
      screens.push_back(shown.screen);
    }
    return screens;
  }

  // Needs at least one recorded tone, because back() on an empty list is undefined.
  Time toneEnd() const {
    const ToneRecord& last = host.tones().back();
    return last.start + last.duration;
  }

  int exitStatus = -1;
};

TEST_F(OpeningTest, TheTitleLinesGlideUpAndComeToRestOnRowsFourNineAndFourteen) {
  ASSERT_EQ(run(), Outcome::waitingForAnAnswer);
  // Each new line pushes the earlier ones up a row: the first rests on 6, then 5, then 4, and the
  // second on 10, then 9.
  const std::vector<Lines> expectedScreens = {
      screenWith({{6, titleLine1}}),
      screenWith({{5, titleLine1}, {10, titleLine2}}),
      screenWith({{4, titleLine1}, {9, titleLine2}, {14, titleLine3}}),
  };
  const std::vector<Screen> screens = distinctScreens(DisplayMode::fourColour);
  ASSERT_EQ(screens.size(), expectedScreens.size()) << "one still screen after each line's glide";
  for (std::size_t i = 0; i < screens.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rowsOf(screens[i]), expectedScreens[i]);
    EXPECT_EQ(screens[i].width, 40);
    EXPECT_EQ(screens[i].background, PcColour::magenta) << "magenta behind everything";
  }
}

TEST_F(OpeningTest, EachRowATitleLineClimbsToIsHeldOneTick) {
  ASSERT_EQ(run(), Outcome::waitingForAnAnswer);
  struct Glide {
    int firstHeld, lastHeld;  // its start, row 24 or 23, is passed at once
    Time when;                // after the pauses before it
  };
  std::vector<std::pair<Time, int>> expected;
  // The rows held run from 23 to 6, 22 to 10 and 22 to 14, which makes 18, 13 and 9 lingers. All
  // lingers of one glide share a moment, so climbing takes no time on the scripted clock; only the
  // pauses before it count, one before the second line and three before the third.
  for (const Glide& glide : {Glide{23, 6, Time(0)}, Glide{22, 10, twoSeconds}, Glide{22, 14, 3 * twoSeconds}})
    for (int row = glide.firstHeld; row >= glide.lastHeld; --row) expected.emplace_back(glide.when, row);
  std::vector<std::pair<Time, int>> held;
  for (const LingerRecord& linger : host.lingers()) {
    held.emplace_back(linger.when, linger.cursorRow);
    EXPECT_EQ(linger.duration, clockTick) << "row " << linger.cursorRow;
  }
  EXPECT_EQ(held, expected);
}

TEST_F(OpeningTest, TheBannerStandsAloneOnRowsTenToTwelve) {
  ASSERT_EQ(run(), Outcome::waitingForAnAnswer);
  const std::vector<Screen> screens = distinctScreens(DisplayMode::twoColour);
  ASSERT_EQ(screens.size(), 1u);
  const Screen& screen = screens.front();
  EXPECT_EQ(screen.width, 80);
  for (int row = 1; row <= Screen::rows; ++row) {
    SCOPED_TRACE(row);
    // Screen rows 10 to 12 match banner rows 0 to 2. Padding to the full 80 columns makes the
    // comparison cover the cells right of the banner as well.
    if (row >= 10 && row <= 12)
      EXPECT_EQ(screen.rowText(row), std::string(titleBanner[static_cast<std::size_t>(row - 10)]) +
                                         std::string(80 - bannerWidth, ' '));
    else
      EXPECT_EQ(rowOf(screen, row), "");
  }
}

// The arms of a box-drawing glyph: left, right, up, down.
struct Arms {
  bool left, right, up, down;
};

// Gives nullopt for a byte outside this set, the blank included, so it serves both as a test for
// box-drawing glyphs and as the source of their arms.
std::optional<Arms> armsOf(unsigned char byte) {
  switch (byte) {
    case 0xB3: return Arms{false, false, true, true};  // │
    case 0xB4: return Arms{true, false, true, true};   // ┤
    case 0xBF: return Arms{true, false, false, true};  // ┐
    case 0xC0: return Arms{false, true, true, false};  // └
    case 0xC1: return Arms{true, true, true, false};   // ┴
    case 0xC2: return Arms{true, true, false, true};   // ┬
    case 0xC3: return Arms{false, true, true, true};   // ├
    case 0xC4: return Arms{true, true, false, false};  // ─
    case 0xC5: return Arms{true, true, true, true};    // ┼
    case 0xD9: return Arms{true, false, true, false};  // ┘
    case 0xDA: return Arms{false, true, false, true};  // ┌
    default: return std::nullopt;
  }
}

TEST(TitleBanner, EachRowIsSeventyBytesOfBoxDrawingAfterTwelveBlanks) {
  for (std::string_view row : titleBanner) {
    // Must hold before the row is cut and indexed; the tests below also depend on rows reaching
    // the banner's full width.
    ASSERT_EQ(row.size(), 70u);
    EXPECT_EQ(row.substr(0, 12), std::string(12, ' '));
    for (char byte : row) {
      // Plain char may be signed, and a byte such as 0xC4 would then be negative and match no case
      // in armsOf.
      const auto code = static_cast<unsigned char>(byte);
      EXPECT_TRUE(code == ' ' || armsOf(code)) << static_cast<int>(code);
    }
  }
}

// Measures runs of columns in which at least one of the three rows has a stroke; a column blank in
// all three ends a letter.
TEST(TitleBanner, TenLettersStandBetweenBlankColumns) {
  std::vector<int> letterWidths;
  int width = 0;
  for (std::size_t column = bannerIndent; column < bannerWidth; ++column) {
    const bool blank =
        titleBanner[0][column] == ' ' && titleBanner[1][column] == ' ' && titleBanner[2][column] == ' ';
    if (!blank) ++width;
    // The last letter has no blank column after it, so the final column closes a run too, after
    // being counted. The check on width keeps neighbouring blank columns from adding letters of
    // width 0.
    if ((blank || column == bannerWidth - 1) && width > 0) {
      letterWidths.push_back(width);
      width = 0;
    }
  }
  ASSERT_EQ(letterWidths.size(), 10u);
  for (int w : letterWidths) EXPECT_TRUE(w >= 4 && w <= 5) << w;
}

TEST(TitleBanner, NeighbouringStrokesJoinUp) {
  // Where two glyphs touch, an arm reaching out must meet one reaching back.
  for (std::size_t row = 0; row < titleBanner.size(); ++row) {
    for (std::size_t column = 0; column < bannerWidth; ++column) {
      const auto here = armsOf(static_cast<unsigned char>(titleBanner[row][column]));
      // An arm pointing at a blank is allowed, as strokes have to end somewhere; only pairs of
      // glyphs are compared.
      if (!here) continue;
      if (column + 1 < bannerWidth) {
        if (const auto right = armsOf(static_cast<unsigned char>(titleBanner[row][column + 1]))) {
          // Equality fails in both directions, when either glyph reaches out alone. Looking right
          // and down is enough, because the left and upper neighbours make the same comparison on
          // their own turn.
          EXPECT_EQ(here->right, right->left) << "row " << row << " column " << column;
        }
      }
      if (row + 1 < titleBanner.size()) {
        if (const auto below = armsOf(static_cast<unsigned char>(titleBanner[row + 1][column]))) {
          EXPECT_EQ(here->down, below->up) << "row " << row << " column " << column;
        }
      }
    }
  }
}

TEST_F(OpeningTest, TheAdvertIsTypedOnTheBottomRowThenMovesUpForThePrompt) {
  ASSERT_EQ(run(), Outcome::waitingForAnAnswer);
  const std::vector<Screen> screens = distinctScreens(DisplayMode::text);
  ASSERT_FALSE(screens.empty());
  std::size_t typed = 0;
  // Leaves out the last screen, which shows the question and is checked separately below.
  for (std::size_t i = 0; i + 1 < screens.size(); ++i) {
    const Lines rows = rowsOf(screens[i]);
    // Row 24 is compared with itself here, so this proves only that the other rows are blank; the
    // next line checks its text against the start of the advert.
    ASSERT_EQ(rows, screenWith({{24, rows[24]}})) << "only the bottom row while typing";
    ASSERT_EQ(advert.substr(0, rows[24].size()), rows[24]);
    // Equal lengths pass, so an empty first screen is accepted, but text already typed may not
    // disappear.
    EXPECT_GE(rows[24].size(), typed);
    typed = rows[24].size();
  }
  const Screen& question = host.lastShown();
  EXPECT_EQ(rowsOf(question), screenWith({{23, advert}, {24, ">"}}));
  EXPECT_EQ(question.cursorRow, textWindowBottom);
  EXPECT_EQ(question.cursorColumn, 2);
  EXPECT_EQ(question.at(24, 1).colour, PcColour::lightGrey);
  EXPECT_EQ(question.at(23, 1).colour, PcColour::lightGrey);
}

// A character takes half a tick plus one tick, so 103.5 ticks is 69 characters at 1.5 each. The
// tolerance at the end allows one microsecond of rounding per character.
TEST_F(OpeningTest, EachCharacterClicksTwiceAndTheAdvertTakesOneHundredAndThreeAndAHalfTicks) {
  ASSERT_EQ(run(), Outcome::waitingForAnAnswer);
  const std::vector<ToneRecord>& tones = host.tones();
  ASSERT_EQ(tones.size(), 2 * advert.size());
  for (std::size_t i = 0; i < tones.size(); ++i) {
    SCOPED_TRACE(i);
    // The knock, 100 Hz for half a tick, then the tick, 12 kHz for one.
    const bool knock = i % 2 == 0;
    EXPECT_EQ(tones[i].hertz, knock ? 100 : 12000);
    EXPECT_NEAR(tones[i].duration.count(), (knock ? 0.5 : 1.0) * tickMicroseconds, 1.0);
    if (i > 0) {
      // The gap between two starts equals the earlier tone's length, so the tones follow one
      // another with neither silence nor overlap.
      EXPECT_NEAR((tones[i].start - tones[i - 1].start).count(), tones[i - 1].duration.count(), 1.0);
    }
  }
  EXPECT_NEAR((toneEnd() - tones.front().start).count(), 103.5 * tickMicroseconds, 69.0);
}

TEST_F(OpeningTest, AKeyPressedDuringAPauseEndsThatPauseOnly) {
  // Length of a run without any key, taken from a separate machine as the yardstick for the
  // hurried runs.
  Time unhurried{};
  {
    ScriptedHost reference;
    Console referenceConsole(reference, std::make_unique<ScriptedRandom>());
    try {
      runOpening(referenceConsole);
    } catch (const ScriptExhausted&) {}
    unhurried = reference.now();
  }
  const Time intoThePause = Time(500000);
  for (int pause = 0; pause < pausesBeforeTheAdvert; ++pause) {
    SCOPED_TRACE(pause);
    ScriptedHost machine;
    Console hurried(machine, std::make_unique<ScriptedRandom>());
    // Pause number 2, for example, gets its key at two full pauses plus half a second. This works
    // because a run has only one key, so the pauses before it keep their full length.
    machine.keyAt(pause * twoSeconds + intoThePause, Key::character('n'));
    try {
      runOpening(hurried);
      ADD_FAILURE() << "the opening ended without an answer";
    } catch (const ScriptExhausted&) {
    } catch (const Terminated&) {
      ADD_FAILURE() << "the key answered the question";
    }
    // Only the rest of the interrupted pause may be saved. Had the key carried over into the next
    // pause, the difference would be larger.
    EXPECT_NEAR((unhurried - machine.now()).count(), (twoSeconds - intoThePause).count(), 10.0);
    EXPECT_EQ(rowOf(machine.lastShown(), 24), ">");
  }
}

TEST_F(OpeningTest, KeysTypedBeforeTheQuestionNeverAnswerIt) {
  const Time advertBegins = pausesBeforeTheAdvert * twoSeconds;
  // Each pair gives the moments of the "n" and of the Enter that would together refuse the job.
  const std::vector<std::vector<Time>> timings = {
      {Time(100000), twoSeconds + Time(100000)},                     // during two pauses
      {advertBegins + Time(1000000), advertBegins + Time(1100000)},  // while the advert is typed
      {Time(0), Time(0)},                                            // before anything is shown
  };
  for (const auto& times : timings) {
    ScriptedHost machine;
    Console typedAhead(machine, std::make_unique<ScriptedRandom>());
    machine.keyAt(times[0], Key::character('n'));
    machine.keyAt(times[1], Key::of(KeyKind::enter));
    // The real answer. If the earlier keys reached the question, the job would be refused and
    // runOpening would throw Terminated.
    machine.typeLine("y");
    EXPECT_NO_THROW(runOpening(typedAhead)) << times[0].count();
  }
}

TEST_F(OpeningTest, AnswersBeginningWithYTakeTheJob) {
  // The last one, byte 0x98, is ÿ in code page 850 and counts as a Y too.
  for (const char* answer : {"y", "Y", "yes", "Yup", "YES PLEASE", "\x98"}) {
    ScriptedHost machine;
    Console answering(machine, std::make_unique<ScriptedRandom>());
    machine.typeLine(answer);
    // Returning normally is the only sign of acceptance: a refusal throws Terminated, and asking
    // again runs out of script.
    EXPECT_NO_THROW(runOpening(answering)) << answer;
    EXPECT_TRUE(machine.bells().empty()) << answer;
  }
}

TEST_F(OpeningTest, AnswersBeginningWithNRefuseItAndTheProgramEndsTwoSecondsLater) {
  for (const char* answer : {"n", "N", "No", "nope"}) {
    SCOPED_TRACE(answer);
    ScriptedHost machine;
    // Needed for the search below, which looks for the moment the farewell first appeared.
    machine.keepEveryScreen();
    Console answering(machine, std::make_unique<ScriptedRandom>());
    machine.typeLine(answer);
    int status = -1;
    try {
      runOpening(answering);
    } catch (const Terminated& end) {
      status = end.status;
    }
    ASSERT_EQ(status, 0);
    const Lines rows = rowsOf(answering.screen());
    EXPECT_EQ(rows,
              screenWith({{21, advert}, {22, std::string(">") + answer}, {23, expected::wiseDecision}}));
    // Finds the first stored screen with the reply on row 23; the time it was shown marks the
    // start of the closing pause.
    const auto decided =
        std::find_if(machine.screensShown().begin(), machine.screensShown().end(),
                     [](const auto& shown) { return rowOf(shown.screen, 23) == expected::wiseDecision; });
    // Guards the use of `decided` below, which must not be read when nothing was found.
    ASSERT_NE(decided, machine.screensShown().end()) << "shown while the pause runs";
    EXPECT_NEAR((machine.now() - decided->when).count(), twoSeconds.count(), 1.0);
  }
}

TEST_F(OpeningTest, AnyOtherAnswerRingsTheBellAndAsksAgain) {
  // " y" is among them because a leading blank is not skipped: the first character alone decides.
  for (const char* answer : {"", " y", "maybe", "1", "?"}) {
    SCOPED_TRACE(answer);
    ScriptedHost machine;
    Console answering(machine, std::make_unique<ScriptedRandom>());
    machine.typeLine(answer);
    // Only one line is scripted, so running out of script shows that the question was put a second
    // time.
    EXPECT_THROW(runOpening(answering), ScriptExhausted) << "waits for another answer";
    ASSERT_EQ(machine.bells().size(), 1u);
    const ToneRecord& lastTone = machine.tones().back();
    EXPECT_GE(machine.bells().front(), lastTone.start + lastTone.duration) << "the bell waits for the click";
    // The typed answer stays visible beside its prompt. For the empty answer that row is just ">",
    // and trimming makes the expected row match the screen's.
    EXPECT_EQ(
        rowsOf(machine.lastShown()),
        screenWith(
            {{21, advert}, {22, trimmed(std::string(">") + answer)}, {23, expected::askedAgain}, {24, ">"}}));
  }
}

// Two wrong answers, one of them empty, ring the bell once each; the third is judged afresh and
// accepted.
TEST_F(OpeningTest, AskedAgainTheNextAnswerCounts) {
  host.typeLine("maybe");
  host.typeLine("");
  host.typeLine("yes");
  EXPECT_EQ(run(), Outcome::tookTheJob);
  EXPECT_EQ(host.bells().size(), 2u);
}

TEST_F(OpeningTest, TakingTheJobPrintsTheArrivalAboveTheFirstRoom) {
  // Has to come before run(), which would otherwise stop at the question for want of an answer.
  takeTheJob();
  ASSERT_EQ(run(), Outcome::tookTheJob);
  const Screen& screen = console.screen();
  // The question has scrolled from rows 23 and 24 up to 1 and 2, with the answer y beside its
  // prompt.
  std::vector<std::pair<std::size_t, std::string>> arrival = {{1, advert}, {2, ">y"}};
  for (std::size_t line = 0; line < expected::arrival.size(); ++line)
    arrival.emplace_back(13 + line, expected::arrival[line]);  // from row 13 down
  EXPECT_EQ(rowsOf(screen), screenWith(arrival));
  EXPECT_EQ(screen.cursorRow, textWindowBottom);
  EXPECT_EQ(screen.cursorColumn, 1);
  EXPECT_EQ(screen.mode, DisplayMode::text);
  for (int row = 1; row <= 24; ++row) {
    for (int column = 1; column <= screen.width; ++column) {
      // Blanks are skipped because their text colour cannot be seen.
      if (screen.at(row, column).byte != ' ') {
        EXPECT_EQ(screen.at(row, column).colour, PcColour::lightGrey) << row << "," << column;
      }
    }
  }
}

}  // namespace
