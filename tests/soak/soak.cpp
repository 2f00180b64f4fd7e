// A long evening: a million random command lines typed into the game on the
// tests' machine (one that keeps no record of the screen, so that what the
// process holds is the game's), game after game, with pseudo-random draws for
// the escapade rolls and the random replies. After every command the
// invariants must hold, and the memory the process holds must stay flat from
// the first thousand commands to the last.
//
// usage: moonrattle_soak [commands] [seed]     (defaults: 1000000, 1)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "command_lines.h"
#include "tests/support/game_driver.h"

namespace {

constexpr long firstSample = 1000;
// What "flat" allows for: the allocator's own bookkeeping settling down.
constexpr long allowedGrowthKib = 256;

// AddressSanitizer holds freed memory back in quarantine, so under it the
// resident size grows whatever the game does; only the invariants count there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool memoryIsTheGames = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool memoryIsTheGames = false;
#else
constexpr bool memoryIsTheGames = true;
#endif
#else
constexpr bool memoryIsTheGames = true;
#endif

long residentKib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

struct Tally {
  long commands = 0;
  long games = 0;
  long quits = 0;
  long parentsReturned = 0;
  int deepestEscapade = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const long commands = argc > 1 ? std::atol(argv[1]) : 1000000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;

  CommandLines lines(seed);
  std::mt19937_64 draws(seed * 7919 + 1);
  auto draw = [&draws] { return std::uniform_real_distribution<double>(0.0, 1.0)(draws); };

  Tally tally;
  long rssFirst = 0, rssPeak = 0;
  auto started = std::chrono::steady_clock::now();
  auto game = std::make_unique<GameDriver>(GameDriver::Entry::typed, draw);
  ++tally.games;

  while (tally.commands < commands) {
    std::string line = lines.next();
    GameDriver::Outcome outcome = game->play(line);
    ++tally.commands;
    if (game->broken()) {
      std::printf("FAILED after command %ld ('%s'): %s\n", tally.commands, line.c_str(),
                  game->broken()->c_str());
      return 1;
    }
    if (game->state().escapadeCount > tally.deepestEscapade)
      tally.deepestEscapade = game->state().escapadeCount;
    if (outcome == GameDriver::Outcome::ended) {
      (game->state().escapadeCount == Escapade::parentsReturn ? tally.parentsReturned : tally.quits)++;
      game = std::make_unique<GameDriver>(GameDriver::Entry::typed, draw);
      ++tally.games;
    }
    if (tally.commands == firstSample) rssFirst = residentKib();
    if (tally.commands >= firstSample && tally.commands % 10000 == 0) {
      long rss = residentKib();
      if (rss > rssPeak) rssPeak = rss;
    }
  }
  long rssLast = residentKib();
  if (rssLast > rssPeak) rssPeak = rssLast;
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  std::printf("%ld commands in %.1f s (%.0f a second), seed %llu\n", tally.commands, seconds,
              tally.commands / seconds, static_cast<unsigned long long>(seed));
  std::printf("%ld games: %ld quit, %ld to the parents' return; deepest escapade %d\n", tally.games,
              tally.quits, tally.parentsReturned, tally.deepestEscapade);
  std::printf("VmRSS: %ld KiB after %ld commands, %ld KiB after the last, %ld KiB at most\n", rssFirst,
              firstSample, rssLast, rssPeak);
  if (!memoryIsTheGames) {
    std::printf("invariants held after every command (memory not judged under AddressSanitizer)\n");
    return 0;
  }
  if (rssPeak - rssFirst > allowedGrowthKib) {
    std::printf("FAILED: memory grew by %ld KiB (more than %ld)\n", rssPeak - rssFirst, allowedGrowthKib);
    return 1;
  }
  std::printf("invariants held after every command; memory flat\n");
  return 0;
}
