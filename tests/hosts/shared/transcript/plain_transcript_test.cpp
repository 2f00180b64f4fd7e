#include "hosts/shared/transcript/plain_transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/shared/cp437/cp437.h"

namespace {

struct Row {
  int row;
  std::string text;
};

// A screen as the game leaves it before a wait: rows of text, the cursor's
// row and column, and how far it has scrolled and how often been cleared.
Screen screenOf(const std::vector<Row>& rows, int cursorRow, std::uint64_t scrolls = 0,
                std::uint64_t clears = 1, int cursorColumn = 1) {
  Screen screen;
  for (const Row& r : rows)
    for (std::size_t i = 0; i < r.text.size(); ++i)
      screen.at(r.row, static_cast<int>(i) + 1).byte = static_cast<std::uint8_t>(r.text[i]);
  screen.cursorRow = cursorRow;
  screen.cursorColumn = cursorColumn;
  screen.scrolls = scrolls;
  screen.clears = clears;
  return screen;
}

PlainTranscript bytesTranscript() {
  return PlainTranscript([](std::string_view bytes) { return std::string(bytes); });
}

TEST(PlainTranscript, RowsAboveTheCursorComeOutOnce) {
  auto transcript = bytesTranscript();
  const Screen screen = screenOf({{1, "first"}, {2, "second"}, {3, "not yet"}}, 3);
  EXPECT_EQ(transcript.update(screen, false), "first\nsecond\n");
  EXPECT_EQ(transcript.update(screen, false), "");
  EXPECT_EQ(transcript.update(screenOf({{1, "first"}, {2, "second"}, {3, "not yet"}}, 4), false),
            "not yet\n");
}

TEST(PlainTranscript, ScrolledTextIsNotToldAgain) {
  auto transcript = bytesTranscript();
  EXPECT_EQ(transcript.update(screenOf({{23, "one"}}, 24), false), "one\n");
  // Two line ends on row 24: "one" climbs to row 21, "two" and "three" follow.
  EXPECT_EQ(transcript.update(screenOf({{21, "one"}, {22, "two"}, {23, "three"}}, 24, 2), false),
            "two\nthree\n");
}

TEST(PlainTranscript, BlankRowsBetweenTextStayAndLeadingOrTrailingOnesGo) {
  auto transcript = bytesTranscript();
  EXPECT_EQ(transcript.update(screenOf({{3, "top"}, {6, "below"}}, 9), false), "top\n\n\nbelow\n");
  EXPECT_EQ(transcript.update(screenOf({{3, "top"}, {6, "below"}, {11, "after"}}, 12), false),
            "\n\n\n\nafter\n");
}

TEST(PlainTranscript, APromptIsFollowedByTheLineTyped) {
  auto transcript = bytesTranscript();
  const Screen asking = screenOf({{23, "Want the job? (y/n)"}, {24, ">"}}, 24, 0, 1, 2);
  EXPECT_EQ(transcript.update(asking, true), "Want the job? (y/n)\n>");
  EXPECT_EQ(transcript.update(asking, true), "");  // asked again while still waiting
  // Enter: the answer stays on its row, which scrolls up; the reply follows.
  const Screen answered = screenOf({{22, "Want the job? (y/n)"}, {23, ">yes"}, {24, "Fine."}}, 24, 1, 1, 6);
  EXPECT_EQ(transcript.update(answered, false), "yes\n");
}

TEST(PlainTranscript, ALineTypedStandsAfterItsPromptEvenWhenItScrollsAwayUnseen) {
  auto transcript = bytesTranscript();
  const Screen asking = screenOf({{24, ">"}}, 24, 0, 1, 2);
  std::string out = transcript.update(asking, true);
  out += transcript.typed(asking, "yes");
  // More than a screenful follows before the next wait: the answer is gone.
  out += transcript.update(screenOf({{23, "arrived"}}, 24, 30), false);
  EXPECT_EQ(out, ">yes\n" + std::string(22, '\n') + "arrived\n");
}

TEST(PlainTranscript, ALineTypedIsToldOnceWhenItsRowSettles) {
  auto transcript = bytesTranscript();
  const Screen asking = screenOf({{3, "text"}}, 4);
  std::string out = transcript.update(asking, true);
  out += transcript.typed(asking, "look");  // typed on a row with no prompt
  out += transcript.update(screenOf({{3, "text"}, {4, "look"}, {6, "Living Room."}}, 7), false);
  EXPECT_EQ(out, "text\nlook\n\nLiving Room.\n");
}

TEST(PlainTranscript, ALineATerminalEchoedIsNotToldAgain) {
  auto transcript = bytesTranscript();
  const Screen asking = screenOf({{24, ">"}}, 24, 0, 1, 2);
  std::string out = transcript.update(asking, true);
  out += transcript.typed(asking, "y", true);
  out += transcript.update(screenOf({{22, ">y"}, {23, "A wise decision."}}, 24, 2), false);
  EXPECT_EQ(out,
            ">"
            "A wise decision.\n");  // the terminal showed "y" and the line end
}

TEST(PlainTranscript, APromptKeepsItsTrailingSpace) {
  auto transcript = bytesTranscript();
  EXPECT_EQ(transcript.update(screenOf({{5, "Name? "}}, 5, 0, 1, 7), true), "Name? ");
  EXPECT_EQ(transcript.update(screenOf({{5, "Name? Ann"}}, 6), false), "Ann\n");
}

TEST(PlainTranscript, APromptRowRewrittenComesOutWhole) {
  auto transcript = bytesTranscript();
  EXPECT_EQ(transcript.update(screenOf({{5, ">"}}, 5, 0, 1, 2), true), ">");
  EXPECT_EQ(transcript.update(screenOf({{5, "gone"}}, 6), false), "\ngone\n");
}

TEST(PlainTranscript, AnEmptyCursorRowWritesNoPrompt) {
  auto transcript = bytesTranscript();
  EXPECT_EQ(transcript.update(screenOf({{1, "text"}}, 2), true), "text\n");
  EXPECT_EQ(transcript.update(screenOf({{1, "text"}, {2, "typed"}}, 3), false), "typed\n");
}

TEST(PlainTranscript, EachClearStartsAPageAfterOneBlankLine) {
  auto transcript = bytesTranscript();
  EXPECT_EQ(transcript.update(screenOf({{4, "title"}}, 6, 0, 1), false), "title\n");
  EXPECT_EQ(transcript.update(screenOf({{10, "banner 1"}, {11, "banner 2"}}, 12, 0, 2), false),
            "\nbanner 1\nbanner 2\n");
  // A page that stays blank adds nothing.
  EXPECT_EQ(transcript.update(screenOf({}, 24, 25, 3), false), "");
  EXPECT_EQ(transcript.update(screenOf({{23, "advert"}}, 24, 26, 3), false), "\nadvert\n");
}

TEST(PlainTranscript, GlidingTitleLinesComeOutWhereTheyRest) {
  auto transcript = bytesTranscript();
  // Title line 1 at rest on row 6 after three scrolls, cursor two rows below.
  EXPECT_EQ(transcript.update(screenOf({{6, "  And now..."}}, 8, 3), false), "  And now...\n");
  // Line 2 climbed to row 10 with one more scroll: line 1 is now on row 5.
  EXPECT_EQ(transcript.update(screenOf({{5, "  And now..."}, {10, "The night"}}, 12, 4), false),
            "\n\n\n\nThe night\n");
}

TEST(PlainTranscript, RowsThatScrolledAwayUnseenAreSkipped) {
  auto transcript = bytesTranscript();
  EXPECT_EQ(transcript.update(screenOf({{1, "seen"}}, 2), false), "seen\n");
  // Thirty scrolls later the rows between are the blank ones now on screen.
  EXPECT_EQ(transcript.update(screenOf({{23, "much later"}}, 24, 30), false),
            std::string(22, '\n') + "much later\n");
}

TEST(PlainTranscript, FinishTellsWhatStillStands) {
  auto transcript = bytesTranscript();
  EXPECT_EQ(transcript.update(screenOf({{1, "done"}, {2, ">"}}, 2, 0, 1, 2), true), "done\n>");
  EXPECT_EQ(transcript.finish(screenOf({{1, "done"}, {2, ">"}, {3, "on row 3"}}, 2, 0, 1, 2)),
            "\non row 3\n");
  auto quiet = bytesTranscript();
  EXPECT_EQ(quiet.finish(screenOf({}, 1)), "");
}

TEST(PlainTranscript, RowsAreEncodedForTheStream) {
  PlainTranscript utf8(cp437ToUtf8);
  PlainTranscript ascii(cp437ToAscii);
  const Screen screen = screenOf({{10, "  \xDA\xC4\xBF caf\x82"}}, 11);
  EXPECT_EQ(utf8.update(screen, false), "  ┌─┐ café\n");
  EXPECT_EQ(ascii.update(screen, false), "  +-+ cafe\n");
}

TEST(PlainTranscript, FortyColumnRowsAreTheirFortyCells) {
  auto transcript = bytesTranscript();
  Screen screen = screenOf({{6, "forty"}}, 8);
  screen.mode = DisplayMode::fourColour;
  screen.width = 40;
  screen.at(6, 41).byte = 'X';  // beyond the mode's width: not on the screen
  EXPECT_EQ(transcript.update(screen, false), "forty\n");
}

}  // namespace
