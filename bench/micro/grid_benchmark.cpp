// The grid's busiest rule: a line end at the bottom of the text window, which
// scrolls rows 1 to 24 up by one. Every answer of the game ends that way once
// the screen has filled.

#include <benchmark/benchmark.h>

#include <string>

#include "console/console.h"
#include "tests/support/scripted_host.h"

namespace {

// A message line as long as the game's longest (79 characters).
const std::string longLine(79, 'x');

void printLineAt(benchmark::State& state, int row, const std::string& text) {
  ScriptedHost host;
  Console console(host, std::make_unique<ScriptedRandom>());
  console.setDisplayMode(DisplayMode::text);
  for (auto _ : state) {
    console.moveCursor(row, 1);
    console.printLine(text);
    benchmark::DoNotOptimize(console.screen().cells.data());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_printLineRow24Scrolls(benchmark::State& state) { printLineAt(state, 24, longLine); }
void BM_printLineRow25Scrolls(benchmark::State& state) { printLineAt(state, 25, longLine); }
void BM_printLineMidScreen(benchmark::State& state) { printLineAt(state, 10, longLine); }
void BM_emptyLineRow24Scrolls(benchmark::State& state) { printLineAt(state, 24, std::string()); }

}  // namespace

BENCHMARK(BM_printLineRow24Scrolls);
BENCHMARK(BM_printLineRow25Scrolls);
BENCHMARK(BM_printLineMidScreen);
BENCHMARK(BM_emptyLineRow24Scrolls);
