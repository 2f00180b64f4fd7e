/*
 * Checks which control string CursorMoves picks to get from one place to another, given what the
 * terminal's entry offers and where the scroll region lies.
 */
#include "hosts/terminal/cursor_moves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminfo_entries.h"

namespace {

struct Case {
  std::string what;
  // Row and column count from 0, and -1 stands for a place not known.
  Place from, to;
  std::string expected;
};

// xterm-256color, 25 rows, the text window's region set on rows 0 to 23.
TEST(CursorMoves, TheShortestWayTheEntryHas) {
  const CursorMoves moves(capabilitiesOf("xterm-256color"));
  const ScrollRegion region{0, 23};
  // Parameters sent to the terminal count from 1, so row 3, column 4 becomes "4;5". The shortest
  // string wins: twenty rows down takes 5 bytes with cud against twenty line feeds.
  const std::vector<Case> cases{
      {"there already", {5, 7}, {5, 7}, ""},
      {"the next row's start: CR LF", {5, 40}, {6, 0}, "\r\n"},
      {"three rows down: CR and line feeds", {5, 40}, {8, 0}, "\r\n\n\n"},
      {"far down: cud", {0, 0}, {20, 0}, "\x1b[20B"},
      {"a row up: cuu", {10, 0}, {9, 0}, "\x1b[A"},
      {"back to the row's start: CR", {5, 40}, {5, 0}, "\r"},
      {"two columns back: backspaces", {5, 40}, {5, 38}, "\b\b"},
      {"far right: hpa (as short as cuf)", {5, 0}, {5, 60}, "\x1b[61G"},
      {"not known: cup", {-1, -1}, {3, 4}, "\x1b[4;5H"},
      {"out of the region below: no line feed or cud across its margin", {23, 0}, {24, 0}, "\x1b[25d"},
      {"into the region from below: no cuu across its margin", {24, 5}, {3, 5}, "\x1b[4d"},
  };
  for (const Case& test : cases)
    EXPECT_EQ(moves.between(test.from, test.to, region, 25), test.expected) << test.what;
}

TEST(CursorMoves, ALineFeedNeverScrollsAndAMissingWayIsNotTaken) {
  TerminalCapabilities caps = capabilitiesOf("xterm-256color");
  const ScrollRegion region{0, 23};
  // From the region's last row a line feed would scroll the text window.
  EXPECT_EQ(CursorMoves(caps).between({22, 3}, {23, 3}, region, 25), "\n");
  // With these gone a line feed is the only way down, and on the region's last row it would
  // scroll. The result is then empty, the same string as for a cursor already in place, so a
  // caller cannot tell the two apart by it.
  caps.row.clear();
  caps.down.clear();
  caps.cursorAddress.clear();
  EXPECT_EQ(CursorMoves(caps).between({23, 3}, {24, 3}, region, 25), "");
  caps.right.clear();
  caps.right1.clear();
  caps.column.clear();
  // No way right along the row: only from the row's start.
  EXPECT_EQ(CursorMoves(caps).between({5, 3}, {6, 0}, region, 25), "\r\n");
  EXPECT_EQ(CursorMoves(caps).horizontal(3, 9), "");
}

}  // namespace
