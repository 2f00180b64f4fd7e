/*
 * Works out where the grid goes in a window, and words the notice for a window that is too small.
 * Both start from the same needed size but do not call each other: a caller learns from fits
 * whether there is a layout to use.
 */
#include "hosts/shared/grid_layout/grid_layout.h"

#include <algorithm>
#include <sstream>

#include "console/screen.h"

GridLayout layOut(int windowRows, int windowColumns, int screenWidth) {
  // Refusing a width of zero also protects the division below.
  if (windowRows < neededRows || windowColumns < neededColumns || screenWidth <= 0) return {};
  const int rows = std::min(windowRows, Screen::rows);
  // A window of 30 rows and 100 columns gives top 2 and left 10; a 40-column screen gets cells 2
  // wide.
  return {
      .fits = true,
      .top = (windowRows - rows) / 2,
      .left = (windowColumns - neededColumns) / 2,
      .rows = rows,
      .cellWidth = std::max(1, neededColumns / screenWidth),
  };
}

namespace {

// Joins the words of a size so that wrapping never splits "80 x 24".
constexpr char glue = '\x01';

// The glue is not whitespace, so >> reads the size as one word, and it is as wide as the space
// that replaces it after wrapping.
std::string sizeText(int columns, int rows) {
  return std::to_string(columns) + glue + 'x' + glue + std::to_string(rows);
}

std::vector<std::string> wrapWords(const std::vector<std::string>& sentences, std::size_t width) {
  std::vector<std::string> lines;
  for (const std::string& sentence : sentences) {
    std::istringstream words(sentence);
    std::string word;
    std::string line;
    while (words >> word) {
      if (word.size() > width) word.resize(width);
      // The 1 is the joining space: at width 10, "Please" and "make" would need 11, so "make"
      // starts a new line.
      if (!line.empty() && line.size() + 1 + word.size() > width) {
        lines.push_back(line);
        line.clear();
      }
      line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(line);
  }
  for (auto& line : lines) std::replace(line.begin(), line.end(), glue, ' ');
  return lines;
}

}  // namespace

std::vector<std::string> sizeNotice(int windowRows, int windowColumns, std::string_view windowName) {
  if (windowRows <= 0 || windowColumns <= 0) return {};
  const auto rows = static_cast<std::size_t>(windowRows);
  const auto columns = static_cast<std::size_t>(windowColumns);
  const std::string needed = sizeText(neededColumns, neededRows);
  const std::string size = sizeText(windowColumns, windowRows);
  // The full wording where it fits, a terse one in a very small window.
  std::vector<std::string> lines =
      wrapWords({"Moonrattle needs a " + std::string(windowName) + " of at least " + needed + ".",
                 "This one is " + size + ".", "Please make it larger."},
                columns);
  // Each sentence starts its own line, so the full wording takes at least three and a window of
  // one or two rows always gets this one.
  if (lines.size() > rows) lines = wrapWords({"Need " + needed + ", have " + size}, columns);
  if (lines.size() > rows) lines.resize(rows);
  return lines;
}
