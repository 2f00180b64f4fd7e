// What showing a screen costs the terminal host: the screen writer works out
// the bytes that bring an xterm-256color up to date. Each iteration shows the
// screen after one more turn, so the update is a turn's; the counter "bytes"
// is what one update sends.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "hosts/terminal/screen_writer.h"
#include "hosts/terminal/terminfo.h"
#include "interpreter/command_line.h"
#include "interpreter/turn_loop.h"
#include "state/game_state.h"
#include "state/resume_point.h"
#include "tests/support/key_queue_host.h"

namespace {

// The screens of a run of turns, to be shown one after another.
std::vector<Screen> screensOfTurns(const std::vector<std::string>& lines, int turns) {
  KeyQueueHost host;
  Console console(host, std::make_unique<ScriptedRandom>());
  GameState state;
  setUpGame(state);
  console.setDisplayMode(DisplayMode::text);
  runLookPoint(state, console);
  std::vector<Screen> screens;
  for (int turn = 0; turn < turns; ++turn) {
    host.typeLine(lines[turn % lines.size()]);
    readCommand(state, console);
    if (dispatchCommand(state, console) == ResumePoint::lookPoint) runLookPoint(state, console);
    screens.push_back(console.screen());
  }
  return screens;
}

void showTurns(benchmark::State& state, const std::vector<std::string>& lines) {
  const std::vector<Screen> screens = screensOfTurns(lines, 64);
  if (!loadTerminfo("xterm-256color")) {
    state.SkipWithError("no xterm-256color terminfo entry");
    return;
  }
  ScreenWriter writer(currentTerminalCapabilities(), true);
  std::size_t next = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes += writer.update(screens[next], {25, 80}).size();
    next = (next + 1) % screens.size();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(bytes) / static_cast<double>(state.iterations()));
}

const std::vector<std::string> look = {"L"};
const std::vector<std::string> moveThereAndBack = {"N", "S"};

void BM_writerLook(benchmark::State& s) { showTurns(s, look); }
void BM_writerMoveThereAndBack(benchmark::State& s) { showTurns(s, moveThereAndBack); }

}  // namespace

BENCHMARK(BM_writerLook);
BENCHMARK(BM_writerMoveThereAndBack);
