#include "hosts/windows/frame_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace windows;

namespace {

std::string narrow(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

ConsoleFrame frameOfCells(int columns, int rows, std::uint16_t attribute) {
  ConsoleFrame frame;
  frame.columns = columns;
  frame.rows = rows;
  frame.cells.assign(static_cast<std::size_t>(columns * rows), {u' ', attribute});
  return frame;
}

const std::string greyOnBlack = "\x1b[38;2;170;170;170;48;2;0;0;0m";

// Light grey on black is given outright, never left to the console's
// default colours, which a terminal's light theme shows dark on white.
TEST(FrameText, RowsGoOutPlacedWithTheirColoursGivenOutright) {
  ConsoleFrame frame = frameOfCells(4, 3, 0x07);
  frame.cells[4] = {u'>', 0x0A};  // row 1: the prompt in light green
  frame.cells[5] = {u'N', 0x0A};
  frame.cells[6] = {u'o', 0x07};
  frame.cells[8] = {u'\u2554', 0x5F};  // row 2: white on magenta, a box corner
  const std::u16string text = frameText(frame, {1, 2});
  EXPECT_EQ(narrow(text), "\x1b[2;1H\x1b[38;2;85;255;85;48;2;0;0;0m>N" + greyOnBlack + "o " +
                              "\x1b[3;1H\x1b[38;2;255;255;255;48;2;170;0;170m?" + greyOnBlack + "   ");
  EXPECT_EQ(text.find(u'\u2554'), text.find(u"m\u2554") + 1);  // the glyph itself, not its byte
}

TEST(FrameText, TheColoursAreSetOnlyWhereTheyChange) {
  const ConsoleFrame frame = frameOfCells(80, 25, 0x07);
  std::vector<int> all;
  for (int row = 0; row < 25; ++row) all.push_back(row);
  const std::string text = narrow(frameText(frame, all));
  EXPECT_EQ(text.find(greyOnBlack), text.rfind(greyOnBlack));  // once, for the whole frame
  EXPECT_TRUE(text.starts_with("\x1b[1;1H" + greyOnBlack + std::string(80, ' ') + "\x1b[2;1H"));
  EXPECT_TRUE(text.ends_with("\x1b[25;1H" + std::string(80, ' ')));
}

TEST(FrameText, TheCursorIsMovedLastWhenShown) {
  ConsoleFrame frame = frameOfCells(80, 25, 0x07);
  EXPECT_EQ(frameText(frame, {}), u"");
  frame.cursor = ConsolePoint{1, 23};
  EXPECT_EQ(frameText(frame, {}), u"\x1b[24;2H");
  EXPECT_TRUE(narrow(frameText(frame, {0})).ends_with(std::string(80, ' ') + "\x1b[24;2H"));
}

TEST(FrameText, ARowCopiedAtTheEndResetsTheColoursAfterIt) {
  ConsoleFrame frame = frameOfCells(3, 2, 0x07);
  frame.cells[3] = {u'L', 0x07};
  EXPECT_EQ(narrow(rowText(frame, 1)), greyOnBlack + "L  \x1b[0m");
}

}  // namespace
