#pragma once
// The game in a Windows console window (conhost or Windows Terminal): key
// presses read as console input records, the PC screen written as cells of
// the window, rewriting only the rows that changed, and the speaker on the
// Windows sound device. Whatever way the game ends, the console gets its
// modes and cursor back and keeps the game's last screen, with the prompt
// below it.

#include <windows.h>

#include <chrono>
#include <deque>
#include <memory>

#include "console/host.h"
#include "console/host_clock.h"
#include "hosts/shared/sound/speaker.h"
#include "hosts/windows/console_frame.h"
#include "hosts/windows/console_session.h"
#include "hosts/windows/console_signals.h"

// Windows wakes waiting threads on a timer of its own, by default every
// 15.6 ms: too coarse for the speaker's half-tick clicks. One millisecond
// while the game runs.
class TimerPrecision {
 public:
  TimerPrecision();
  ~TimerPrecision();
  TimerPrecision(const TimerPrecision&) = delete;
  TimerPrecision& operator=(const TimerPrecision&) = delete;
};

class ConsoleHost final : public Host {
 public:
  // Throws std::runtime_error when standard input or output is no console.
  ConsoleHost();
  ~ConsoleHost() override;
  ConsoleHost(const ConsoleHost&) = delete;
  ConsoleHost& operator=(const ConsoleHost&) = delete;

  Time now() override { return clock_.now(); }
  std::optional<Key> waitKey(std::optional<Time> deadline) override;
  void show(const Screen& screen) override;
  void linger(const Screen& screen, Time duration) override;
  void bell() override;
  void startTone(int hertz, Time duration) override;
  void stopTone() override;
  double secondsSinceMidnight() override { return localSecondsSinceMidnight(); }

 private:
  std::optional<Key> takeKey();
  void readInput();
  void waitForInput(std::optional<Time> timeout);
  void paint(bool everyRow);
  void writeRow(const winconsole::ConsoleFrame& frame, int row);
  void placeCursor(const winconsole::ConsoleFrame& frame);
  void leaveConsole();

  // The handler comes first and goes last, so that a Ctrl+C while the
  // console is being given back cannot end the process half way.
  ConsoleSignals signals_;
  ConsoleSession session_;
  TimerPrecision timerPrecision_;
  std::unique_ptr<Speaker> speaker_;
  HostClock clock_;
  std::deque<Key> keys_;  // read from the console, not yet handed over
  Screen lastScreen_;
  winconsole::ConsoleFrame shown_;  // what the window shows
  COORD shownOrigin_{};             // the window's top-left cell in the console's buffer
};
