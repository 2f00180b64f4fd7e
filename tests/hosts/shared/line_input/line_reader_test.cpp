/*
 * Checks how a stream is cut into lines, through a helper that reads until the reader has no more.
 * Line ends and a leading byte order mark are removed, while all other bytes must come through
 * unchanged.
 */
#include "hosts/shared/line_input/line_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// An empty line is still a value, so only the end of the input stops the loop.
std::vector<std::string> linesOf(const std::string& text) {
  std::istringstream in(text);
  LineReader reader(in);
  std::vector<std::string> lines;
  while (std::optional<std::string> line = reader.next()) lines.push_back(*line);
  return lines;
}

using Lines = std::vector<std::string>;

TEST(LineReader, LinesEndWithLfOrCrLf) {
  struct Case {
    const char* what;
    std::string text;
    Lines expected;
  };
  // One CR directly before the LF belongs to the line end, so "a\r\r\n" keeps its first CR.
  const Case cases[] = {
      {"LF", "y\nn\n", {"y", "n"}},
      {"CR LF, as Notepad writes", "y\r\nGET KEY\r\n", {"y", "GET KEY"}},
      {"both in one file", "y\r\nn\nq\r\n", {"y", "n", "q"}},
      {"the last line without its end", "y\nq", {"y", "q"}},
      {"an empty line is a line", "\r\n\n", {"", ""}},
      {"a lone CR ends nothing", "a\rb\n", {"a\rb"}},
      {"only the CR of the line end goes", "a\r\r\n", {"a\r"}},
      {"nothing at all", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(linesOf(c.text), c.expected) << c.what;
}

TEST(LineReader, AByteOrderMarkAtTheStartIsSkipped) {
  const std::string mark = "\xEF\xBB\xBF";
  EXPECT_EQ(linesOf(mark + "y\r\nq\r\n"), (Lines{"y", "q"}));
  EXPECT_EQ(linesOf(mark + "\r\n"), (Lines{""}));
  // A mark alone gives one empty line, whereas an input of no bytes gives none.
  EXPECT_EQ(linesOf(mark), (Lines{""}));
  // Anywhere else it is text (which no key types, so the line keeps nothing of it).
  EXPECT_EQ(linesOf("y\n" + mark + "q\n"), (Lines{"y", mark + "q"}));
  EXPECT_EQ(linesOf(" " + mark + "y\n"), (Lines{" " + mark + "y"}));
}

}  // namespace
