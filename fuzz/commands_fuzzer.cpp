// Any command lines, in any order, from the start of play: each input is a
// walk through the evening. After every command the house and the evening
// must still make sense (see GameInvariants); quitting or the parents' return
// ends the input.
//
// Input: the first byte is the draw of the first look point; then records
// ending in '\n', each its command's draw byte followed by the command line
// (any bytes but '\n', cut at 255, the longest line the game reads). A draw
// byte b rolls ((b - '0') mod 7) + 1, so '4' starts an escapade when none is
// in progress; a command draws at most once (a random reply, or the roll of
// the look point after a move or L).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "console/console.h"
#include "tests/support/game_driver.h"

namespace {

double drawFor(std::uint8_t byte) {
  int roll = (byte + 7 * 256 - '0') % 7;
  return (roll + 0.5) / 7.0;
}

[[noreturn]] void report(const std::string& broken, std::string_view line) {
  std::fprintf(stderr, "broken after '%.*s': %s\n", static_cast<int>(line.size()), line.data(),
               broken.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::uint8_t draw = input.empty() ? '0' : static_cast<std::uint8_t>(input.front());
  if (!input.empty()) input.remove_prefix(1);

  GameDriver game(GameDriver::Entry::direct, [&draw] { return drawFor(draw); });
  if (game.broken()) report(*game.broken(), "(the first look)");

  while (!input.empty()) {
    std::size_t end = input.find('\n');
    std::string_view record = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    if (record.empty()) continue;

    draw = static_cast<std::uint8_t>(record.front());
    std::string_view line = record.substr(1, maxLineLength);
    GameDriver::Outcome outcome = game.play(line);
    if (game.broken()) report(*game.broken(), line);
    if (outcome == GameDriver::Outcome::ended) break;
  }
  return 0;
}
