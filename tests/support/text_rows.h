#pragma once
// Rows of text as a screen shows them: a terminal's captured pane, a row of
// the game's grid. Rows are padded with blanks to the screen's width; these
// compare them as the player reads them.

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// The text without its trailing blanks.
inline std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The text without its leading and trailing blanks (a grid centred in a
// larger terminal).
inline std::string stripped(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : trimmed(text.substr(first));
}

// The first or the last row that reads `text`, trailing blanks aside.
inline std::optional<std::size_t> firstRowEqual(const std::vector<std::string>& rows,
                                                const std::string& text) {
  for (std::size_t row = 0; row < rows.size(); ++row)
    if (trimmed(rows[row]) == text) return row;
  return std::nullopt;
}

inline std::optional<std::size_t> lastRowEqual(const std::vector<std::string>& rows,
                                               const std::string& text) {
  for (std::size_t row = rows.size(); row-- > 0;)
    if (trimmed(rows[row]) == text) return row;
  return std::nullopt;
}

inline bool holds(const std::string& row, const std::string& part) {
  return row.find(part) != std::string::npos;
}

inline bool anyRowHolds(const std::vector<std::string>& rows, const std::string& part) {
  for (const std::string& row : rows)
    if (holds(row, part)) return true;
  return false;
}

using Lines = std::vector<std::string>;

// Each line of `text` held by a row below the one that holds the line before
// it: a text of the game's among the rows, wherever they shifted it.
inline bool holdsInOrder(const std::vector<std::string>& rows, const Lines& text) {
  std::size_t row = 0;
  for (const std::string& line : text) {
    while (row < rows.size() && !holds(rows[row], line)) ++row;
    if (row == rows.size()) return false;
    ++row;
  }
  return true;
}

// A line of the 40-column mode as a terminal shows it: each cell two
// columns wide, its character in the first.
inline std::string twoColumnsACell(const std::string& line) {
  std::string wide;
  for (char c : line) wide += {c, ' '};
  return trimmed(wide);
}

// The parts one after the other.
inline Lines concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}
