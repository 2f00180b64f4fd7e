// What showing a screen costs the terminal host: the painter draws every cell
// into curses' virtual screen, and curses works out and writes the update.
// The terminal is xterm-256color, written to /dev/null; each iteration shows
// the screen after one more look turn, so the update is a turn's.

#include <benchmark/benchmark.h>
#include <curses.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "hosts/terminal/curses_painter.h"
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

class CursesOnNull {
 public:
  CursesOnNull() : out_(std::fopen("/dev/null", "w")), in_(std::fopen("/dev/null", "r")) {
    screen_ = newterm("xterm-256color", out_, in_);
    if (screen_ != nullptr) {
      resizeterm(25, 80);
      nonl();
    }
  }
  ~CursesOnNull() {
    if (screen_ != nullptr) {
      endwin();
      delscreen(screen_);
    }
    std::fclose(out_);
    std::fclose(in_);
  }
  bool ok() const { return screen_ != nullptr; }

 private:
  FILE* out_;
  FILE* in_;
  SCREEN* screen_ = nullptr;
};

void showTurns(benchmark::State& state, const std::vector<std::string>& lines, bool update) {
  const std::vector<Screen> screens = screensOfTurns(lines, 64);
  CursesOnNull curses;
  if (!curses.ok()) {
    state.SkipWithError("no xterm-256color terminfo entry");
    return;
  }
  CursesPainter painter(true);
  std::size_t next = 0;
  for (auto _ : state) {
    painter.paint(screens[next]);
    if (update) {
      wnoutrefresh(stdscr);
      doupdate();
    }
    next = (next + 1) % screens.size();
  }
  state.SetItemsProcessed(state.iterations());
}

const std::vector<std::string> look = {"L"};
const std::vector<std::string> moveThereAndBack = {"N", "S"};

void BM_cursesPaintOnlyLook(benchmark::State& s) { showTurns(s, look, false); }
void BM_cursesPaintAndUpdateLook(benchmark::State& s) { showTurns(s, look, true); }
void BM_cursesPaintAndUpdateMoveThereAndBack(benchmark::State& s) { showTurns(s, moveThereAndBack, true); }

}  // namespace

BENCHMARK(BM_cursesPaintOnlyLook);
BENCHMARK(BM_cursesPaintAndUpdateLook);
BENCHMARK(BM_cursesPaintAndUpdateMoveThereAndBack);
