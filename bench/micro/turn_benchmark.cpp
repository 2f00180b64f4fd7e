// One turn of the game through the tests' machine: the prompt, the line typed
// and read, upper-cased and dispatched, and the answer written into the grid
// (with the look point where the command leads there).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "console/console.h"
#include "console/scripted_host.h"
#include "interpreter/commands.h"
#include "interpreter/turn_loop.h"
#include "state/game_state.h"
#include "state/resume_point.h"

namespace {

// A fresh game at the Living Room's prompt, with the random sequence never
// starting an escapade, so that every turn of a kind does the same work.
struct Game {
  ScriptedHost host;
  Console console{host, std::make_unique<ScriptedRandom>(std::vector<double>{}, ScriptedRandom::miss)};
  GameState state;

  Game() {
    setUpGame(state);
    runLookPoint(state, console);
  }

  void turn(const std::string& line) {
    host.typeLine(line);
    readCommand(state, console);
    if (dispatchCommand(state, console) == ResumePoint::lookPoint) runLookPoint(state, console);
  }
};

// Turns cycle through `lines`, which leave the game where it began.
void playTurns(benchmark::State& state, std::vector<std::string> lines) {
  Game game;
  std::size_t next = 0;
  for (auto _ : state) {
    game.turn(lines[next]);
    next = (next + 1) % lines.size();
    benchmark::DoNotOptimize(game.console.screen().cells.data());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_turnLook(benchmark::State& state) { playTurns(state, {"L"}); }
void BM_turnMoveThereAndBack(benchmark::State& state) { playTurns(state, {"N", "S"}); }
void BM_turnInventory(benchmark::State& state) { playTurns(state, {"I"}); }
void BM_turnRandomReply(benchmark::State& state) { playTurns(state, {"xyzzy"}); }
void BM_turnHelp(benchmark::State& state) { playTurns(state, {"HELP"}); }

}  // namespace

BENCHMARK(BM_turnLook);
BENCHMARK(BM_turnMoveThereAndBack);
BENCHMARK(BM_turnInventory);
BENCHMARK(BM_turnRandomReply);
BENCHMARK(BM_turnHelp);
