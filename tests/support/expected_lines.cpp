/*
 * Loads the table of expected texts on the first lookup and answers from memory afterwards. line()
 * goes through lines() and also insists on exactly one line. Both return references into a table
 * that never changes once loaded, so callers may keep them.
 */
#include "tests/support/expected_lines.h"

#include <fstream>
#include <map>
#include <stdexcept>

namespace {

using Table = std::map<std::string, Lines, std::less<>>;

[[noreturn]] void refuse(const std::string& what, int lineNumber) {
  throw std::runtime_error(std::string(MOONRATTLE_EXPECTED_LINES) + ":" + std::to_string(lineNumber) + ": " +
                           what);
}

// A name on a line of its own, then each line of its text behind a '|';
// lines beginning with '#', and blank lines, are notes.
Table readTable() {
  std::ifstream file(MOONRATTLE_EXPECTED_LINES);
  if (!file) throw std::runtime_error(std::string("cannot read ") + MOONRATTLE_EXPECTED_LINES);
  Table table;
  // Stays valid as names are added, since a std::map never moves its elements; null until the
  // first name.
  Lines* text = nullptr;
  int lineNumber = 0;
  for (std::string line; std::getline(file, line);) {
    ++lineNumber;
    // An empty line within a text must therefore be written as a lone '|'.
    if (line.empty() || line[0] == '#' || trimmed(line).empty()) continue;
    if (line[0] == '|') {
      if (text == nullptr) refuse("a line of text before any name", lineNumber);
      text->push_back(line.substr(1));
      continue;
    }
    if (text != nullptr && text->empty()) refuse("the text before this one has no line", lineNumber);
    const auto [entry, added] = table.try_emplace(trimmed(line));
    if (!added) refuse("\"" + trimmed(line) + "\" named twice", lineNumber);
    text = &entry->second;
  }
  // The check in the loop waits for a next name, which the last text lacks.
  if (text != nullptr && text->empty()) refuse("the last text has no line", lineNumber);
  return table;
}

}  // namespace

namespace expected {

const Lines& lines(std::string_view name) {
  // Built on first use, so constants in other files can call this during start-up, in any order.
  static const Table table = readTable();
  const auto found = table.find(name);
  if (found == table.end())
    throw std::runtime_error("no text named \"" + std::string(name) + "\" in " + MOONRATTLE_EXPECTED_LINES);
  return found->second;
}

const std::string& line(std::string_view name) {
  const Lines& text = lines(name);
  if (text.size() != 1)
    throw std::runtime_error("\"" + std::string(name) + "\" is " + std::to_string(text.size()) +
                             " lines, not one");
  return text.front();
}

}  // namespace expected
