// The real game in an 80 x 25 terminal: the first look, the prompt's colour,
// a walk through the house with the key, and quitting. Escapades start at
// random, so only what is certain is asserted; their lines may come between.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "console/pc_colour.h"
#include "tests/support/expected_lines.h"
#include "tests/support/opening_steps.h"
#include "tests/support/text_rows.h"
#include "tests/support/tmux_session.h"

namespace {

using Rows = std::vector<std::string>;

// Types a command and waits for its answer: `text` in a row below the
// command's echo, with the next prompt below that.
bool answered(TmuxSession& session, const std::string& command, const std::string& text) {
  session.typeLine(command);
  return session.waitFor(
      [&](const Rows& rows) {
        auto echo = lastRowEqual(rows, ">" + command);
        if (!echo) return false;
        for (std::size_t row = *echo + 1; row < rows.size(); ++row) {
          if (!holds(rows[row], text)) continue;
          for (std::size_t below = row + 1; below < rows.size(); ++below) {
            if (trimmed(rows[below]) == ">") return true;
          }
        }
        return false;
      },
      10s);
}

struct Pen {
  int colour = -1;  // the terminal's default
  bool bold = false;
};

// One SGR sequence's parameters applied to the pen.
void applySgr(Pen& pen, const std::vector<int>& codes) {
  for (std::size_t k = 0; k < codes.size(); ++k) {
    int code = codes[k];
    if (code == 0) {
      pen = Pen{};
    } else if (code == 1) {
      pen.bold = true;
    } else if (code == 22) {
      pen.bold = false;
    } else if (code >= 30 && code <= 37) {
      pen.colour = code - 30;
    } else if (code == 39) {
      pen.colour = -1;
    } else if (code >= 90 && code <= 97) {
      pen.colour = code - 90 + 8;
    } else if (code == 38 && k + 2 < codes.size() && codes[k + 1] == 5) {
      pen.colour = codes[k + 2];
      k += 2;
    }
  }
}

std::vector<int> sgrCodes(const std::string& params) {
  std::vector<int> codes;
  std::size_t start = 0;
  while (true) {
    std::size_t semicolon = params.find(';', start);
    std::string code = params.substr(start, semicolon - start);
    codes.push_back(code.empty() ? 0 : std::stoi(code));
    if (semicolon == std::string::npos) return codes;
    start = semicolon + 1;
  }
}

// The foreground colour in force at the first occurrence of `text` in a row
// captured with escapes, as a PC colour number: light colours come as 90-97,
// as 38;5;8-15, or as bold with 30-37, whatever the terminal host chose.
// -1 for the terminal's default.
int colourAt(const std::string& row, const std::string& text) {
  Pen pen;
  std::size_t at = row.find(text);
  for (std::size_t i = row.find("\x1b["); i < at; i = row.find("\x1b[", i + 1)) {
    std::size_t end = row.find('m', i);
    if (end == std::string::npos || end > at) break;
    applySgr(pen, sgrCodes(row.substr(i + 2, end - i - 2)));
  }
  if (pen.bold && pen.colour >= 0 && pen.colour < 8) return pen.colour + 8;
  return pen.colour;
}

TEST(HouseEndToEnd, TheLivingRoomFollowsTheArrivalAndThePromptIsLightGreen) {
  TmuxSession session(moonrattleBinary());
  ASSERT_NO_FATAL_FAILURE(takeTheJob(session));
  Rows rows = session.capture();
  auto first = lastRowEqual(rows, expected::room[livingRoom][0]);
  ASSERT_TRUE(first && *first >= 4) << session.screenText();
  // Nothing between the arrival's three empty lines and the room.
  EXPECT_EQ(trimmed(rows[*first - 4]), expected::arrival.back());
  for (std::size_t row = *first - 3; row < *first; ++row) EXPECT_EQ(trimmed(rows[row]), "") << row;
  EXPECT_EQ(trimmed(rows[*first + 1]), expected::room[livingRoom][1]);
  EXPECT_EQ(trimmed(rows[*first + 2]), expected::sprayCanHere);
  if (*first == 20) {
    EXPECT_EQ(trimmed(rows[23]), ">") << "with no escapade, the prompt on row 24";
  }

  ASSERT_TRUE(answered(session, "e", expected::blocked)) << session.screenText();
  Rows coloured = session.captureEscapes();
  Rows plain = session.capture();
  auto echo = lastRowEqual(plain, ">e");
  ASSERT_TRUE(echo);
  EXPECT_EQ(trimmed(plain[*echo + 1]), "") << "one empty line before the answer";
  EXPECT_EQ(colourAt(coloured[*echo], ">e"), PcColour::lightGreen) << coloured[*echo];
  EXPECT_NE(colourAt(coloured[*echo + 2], expected::blocked), PcColour::lightGreen) << coloured[*echo + 2];
  EXPECT_NE(colourAt(coloured[*first], expected::room[livingRoom][0]), PcColour::lightGreen)
      << coloured[*first];
}

TEST(HouseEndToEnd, TheKeyFromTheAtticOpensTheBasement) {
  TmuxSession session(moonrattleBinary());
  ASSERT_NO_FATAL_FAILURE(takeTheJob(session));
  const auto firstLineOf = [](RoomId room) { return expected::room[room][0]; };
  const std::pair<std::string, std::string> walk[] = {
      {"N", firstLineOf(eastHall)},    {"W", firstLineOf(westHall)},
      {"U", firstLineOf(stairway)},    {"U", firstLineOf(foyer)},
      {"E", firstLineOf(bathroom)},    {"U", firstLineOf(attic)},
      {"GET KEY", expected::keyTaken}, {"D", firstLineOf(bathroom)},
      {"W", firstLineOf(foyer)},       {"D", firstLineOf(stairway)},
      {"D", firstLineOf(westHall)},    {"E", firstLineOf(eastHall)},
      {"S", firstLineOf(livingRoom)},  {"OPEN", expected::doorOpens},
      {"W", firstLineOf(basement)},    {"I", "A key"},
  };
  for (const auto& [command, answer] : walk) {
    ASSERT_TRUE(answered(session, command, answer)) << command << "\n" << session.screenText();
  }
}

TEST(HouseEndToEnd, QuitSaysFarewellAndGivesTheTerminalBack) {
  TmuxSession session(moonrattleBinary());
  ASSERT_NO_FATAL_FAILURE(takeTheJob(session));
  session.typeLine("Q");
  ASSERT_TRUE(session.waitForText(expected::farewell)) << session.screenText();
  EXPECT_EQ(session.waitForExit(10s), 0);
  EXPECT_EQ(session.sttyBefore(), session.sttyAfter());
}

}  // namespace
