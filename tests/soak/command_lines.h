#pragma once
// Random command lines as a restless player might type them: mostly the
// game's own commands and object names in any mix of case, some words run
// together or misspelt, now and then a line of anything printable.

#include <cstddef>
#include <random>
#include <span>
#include <string>
#include <string_view>

class CommandLines {
 public:
  explicit CommandLines(std::uint64_t seed) : random_(seed) {}
  std::string next();

 private:
  std::string verbAndObject();
  std::string anything();
  std::string randomCase(std::string text);
  int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
  // One entry of `table`, each as likely.
  std::string_view pick(std::span<const std::string_view> table) {
    return table[std::uniform_int_distribution<std::size_t>(0, table.size() - 1)(random_)];
  }

  std::mt19937_64 random_;
};
