#pragma once
// The game on a real terminal, through ncursesw: raw keys decoded by
// terminfo, the PC screen drawn with curses' minimal updates, and the life of
// a terminal program (resizes, Ctrl+Z, signals, a terminal that goes away).
// Whatever way the game ends, the terminal gets its modes back and keeps the
// game's last screen, with the shell's prompt below it.

#include <chrono>
#include <memory>

#include "console/host.h"
#include "hosts/sound/speaker.h"
#include "hosts/terminal/curses_painter.h"
#include "hosts/terminal/key_decoding.h"
#include "hosts/terminal/terminal_signals.h"

struct screen;  // curses' SCREEN

class CursesHost final : public Host {
 public:
  // Takes over the terminal on standard input and output; throws
  // std::runtime_error when curses cannot start on it.
  CursesHost();
  ~CursesHost() override;
  CursesHost(const CursesHost&) = delete;
  CursesHost& operator=(const CursesHost&) = delete;

  Time now() override;
  std::optional<Key> waitKey(std::optional<Time> deadline) override;
  void show(const Screen& screen) override;
  void showStep(const Screen& screen) override;
  void bell() override;
  void startTone(int hertz, Time duration) override;
  void stopTone() override;
  double secondsSinceMidnight() override;

 private:
  std::optional<Key> takeTypedKey();
  bool skipUnknownSequence();
  void waitForInput(std::optional<Time> timeout);
  void handleSignals();
  void suspend();
  void followTerminalSize();
  void redraw(bool repaintAll);
  void leaveTerminal();

  TerminalSignals signals_;  // before curses starts, so curses keeps its hands off them
  screen* curses_ = nullptr;
  std::unique_ptr<CursesPainter> painter_;
  std::unique_ptr<Speaker> speaker_;
  ExtraKeyCodes extraKeys_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  Screen lastScreen_;
  int lastStepRow_ = 0;  // cursor row at the last showStep, 0 for none
};
