#include "command_lines.h"

#include <array>
#include <cctype>
#include <string_view>

namespace {

// Directions weigh most: the house must be walked for anything to happen.
constexpr std::array<std::string_view, 26> knownLines = {
    "N",
    "S",
    "E",
    "W",
    "U",
    "D",
    "N",
    "S",
    "E",
    "W",
    "U",
    "D",
    "L",
    "I",
    "HELP",
    "SAVE",
    "LOAD",
    "OPEN DOOR",
    "UNLOCK",
    "PUT PLATE",
    "INSERT METAL PLATE",
    "FIX PIPE WITH WRENCH",
    "REPAIR WRENCH",
    "SPRAY BEES",
    "USE WRENCH",
    "KILL",
};

constexpr std::array<std::string_view, 10> verbs = {"GET ",  "DROP ", "GET",  "DROP",      "OFFER ",
                                                    "GIVE ", "PUT ",  "USE ", "DROP THE ", "drop-"};

constexpr std::array<std::string_view, 9> nouns = {
    "spray can", "key", "metal plate", "wrench", "leg of lamb", "cigar", "tricycle", "lamb", "key on floor"};

// Quitting ends a game; rare enough that games run long, as a real evening
// keeps one Console for the whole run.
constexpr int quitOneIn = 50000;

}  // namespace

std::string CommandLines::next() {
  if (below(quitOneIn) == 0) return below(2) ? "Q" : "quit";
  int kind = below(100);
  if (kind < 55) return randomCase(std::string(pick(knownLines)));
  if (kind < 90) return verbAndObject();
  return anything();
}

std::string CommandLines::verbAndObject() {
  return randomCase(std::string(pick(verbs)) + std::string(pick(nouns)));
}

std::string CommandLines::anything() {
  // Mostly short, now and then as long as the game reads.
  int length = below(4) == 0 ? below(256) : below(12);
  std::string line;
  for (int i = 0; i < length; ++i) {
    int byte = 32 + below(224);  // printable ASCII and the code page's upper half
    if (byte == 127) byte = ' ';
    line += static_cast<char>(byte);
  }
  return line;
}

std::string CommandLines::randomCase(std::string text) {
  int style = below(4);
  for (char& c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    if (style == 0) c = static_cast<char>(std::toupper(u));
    if (style == 1) c = static_cast<char>(std::tolower(u));
    if (style == 2 && below(2)) c = static_cast<char>(std::isupper(u) ? std::tolower(u) : std::toupper(u));
  }
  return text;
}
