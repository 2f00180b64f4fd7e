/*
 * Checks how a screen 80 window columns wide and 24 or 25 rows high is placed in a window, and
 * what text replaces it when the window is too small. Table cases pin exact placements, exact
 * strings pin the wording, and a sweep over window sizes checks that the notice fits.
 */
#include "hosts/shared/grid_layout/grid_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/expected_lines.h"

namespace {

struct Case {
  int rows, columns, screenWidth;
  GridLayout expected;
};

TEST(GridLayout, WhereTheScreenSits) {
  // Spare space is halved and rounded down: 31 rows leave 6 over, so the top is 3, and 101 columns
  // leave 21, so the left is 10. A 40-column screen still fills 80 window columns, at two a cell.
  const std::vector<Case> cases{
      {25, 80, 80, {true, 0, 0, 25, 1}},  // one to one
      {25, 80, 40, {true, 0, 0, 25, 2}},  // two window columns a cell
      {24, 80, 80, {true, 0, 0, 24, 1}},  // rows 1 to 24
      {24, 80, 40, {true, 0, 0, 24, 2}},
      {30, 100, 80, {true, 2, 10, 25, 1}},  // centred
      {31, 101, 40, {true, 3, 10, 25, 2}},
      {9001, 120, 80, {true, 4488, 20, 25, 1}},
      {23, 80, 80, {}},
      {25, 79, 80, {}},
      {0, 0, 80, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(layOut(c.rows, c.columns, c.screenWidth), c.expected) << c.columns << " x " << c.rows;
}

TEST(GridLayout, TheNoticeNamesTheWindowTheSizeNeededAndTheSizeItHas) {
  EXPECT_EQ(sizeNotice(20, 60, "terminal"),
            (std::vector<std::string>{"Moonrattle needs a terminal of at least 80 x 24.",
                                      "This one is 60 x 20.", "Please make it larger."}));
  EXPECT_EQ(sizeNotice(24, 79, "console window"), expected::windowTooSmall);
}

TEST(GridLayout, TheNoticeFitsAnyWindow) {
  // Starts at one row because a notice of at least one line cannot fit in none; zero is checked
  // after the loops.
  for (int rows : {1, 2, 3, 5, 23, 40}) {
    for (int columns : {1, 4, 9, 10, 12, 20, 40, 79, 200}) {
      const auto notice = sizeNotice(rows, columns, "console window");
      EXPECT_FALSE(notice.empty());
      EXPECT_LE(static_cast<int>(notice.size()), rows) << columns << " x " << rows;
      for (const auto& line : notice) {
        EXPECT_LE(static_cast<int>(line.size()), columns) << columns << " x " << rows;
        // A size is never split over two lines.
        if (columns >= 7 && line.find("80") != std::string::npos) {
          // The size takes seven characters, so narrower windows are exempt.
          EXPECT_NE(line.find("80 x 24"), std::string::npos) << line;
        }
      }
    }
  }
  EXPECT_TRUE(sizeNotice(0, 0, "terminal").empty());
}

TEST(GridLayout, ASmallWindowGetsTheTerseNotice) {
  // Two rows cannot hold the three-line notice, and its 48-character first line would overrun 40
  // columns.
  const auto notice = sizeNotice(2, 40, "terminal");
  // Stops the test here on a wrong count, before notice[0] is read.
  ASSERT_EQ(notice.size(), 1u);
  EXPECT_EQ(notice[0], "Need 80 x 24, have 40 x 2");
}

}  // namespace
