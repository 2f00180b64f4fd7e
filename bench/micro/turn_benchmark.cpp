// One turn of the game: the prompt, the line typed and read, upper-cased and
// dispatched, and the answer written into the grid (with the look point where
// the command leads there). Through the ScriptedHost, which copies the screen
// and keeps its transcript at every key, and through the record-less test
// machine, which shows what the game's own work costs.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "interpreter/command_line.h"
#include "interpreter/turn_loop.h"
#include "state/game_state.h"
#include "state/resume_point.h"
#include "tests/support/key_queue_host.h"
#include "tests/support/scripted_host.h"

namespace {

// A fresh game at the Living Room's prompt, with the random sequence never
// starting an escapade, so that every turn of a kind does the same work.
template <typename Machine>
struct Game {
  Machine host;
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
template <typename Machine>
void playTurns(benchmark::State& state, const std::vector<std::string>& lines) {
  Game<Machine> game;
  std::size_t next = 0;
  for (auto _ : state) {
    game.turn(lines[next]);
    next = (next + 1) % lines.size();
    benchmark::DoNotOptimize(game.console.screen().cells.data());
  }
  state.SetItemsProcessed(state.iterations());
}

const std::vector<std::string> look = {"L"};
const std::vector<std::string> moveThereAndBack = {"N", "S"};
const std::vector<std::string> inventory = {"I"};
const std::vector<std::string> randomReply = {"xyzzy"};
const std::vector<std::string> help = {"HELP"};

void BM_scriptedHostLook(benchmark::State& s) { playTurns<ScriptedHost>(s, look); }
void BM_scriptedHostMoveThereAndBack(benchmark::State& s) { playTurns<ScriptedHost>(s, moveThereAndBack); }
void BM_scriptedHostInventory(benchmark::State& s) { playTurns<ScriptedHost>(s, inventory); }
void BM_scriptedHostRandomReply(benchmark::State& s) { playTurns<ScriptedHost>(s, randomReply); }
void BM_scriptedHostHelp(benchmark::State& s) { playTurns<ScriptedHost>(s, help); }
void BM_gameAloneLook(benchmark::State& s) { playTurns<KeyQueueHost>(s, look); }
void BM_gameAloneMoveThereAndBack(benchmark::State& s) { playTurns<KeyQueueHost>(s, moveThereAndBack); }
void BM_gameAloneHelp(benchmark::State& s) { playTurns<KeyQueueHost>(s, help); }

}  // namespace

BENCHMARK(BM_scriptedHostLook);
BENCHMARK(BM_scriptedHostMoveThereAndBack);
BENCHMARK(BM_scriptedHostInventory);
BENCHMARK(BM_scriptedHostRandomReply);
BENCHMARK(BM_scriptedHostHelp);
BENCHMARK(BM_gameAloneLook);
BENCHMARK(BM_gameAloneMoveThereAndBack);
BENCHMARK(BM_gameAloneHelp);
