#pragma once
// The game in a Windows console window (conhost or Windows Terminal): key
// presses read as console input records, the PC screen drawn in a screen
// buffer of the game's own (see ConsoleSession), each frame's changed rows in
// one write, and the speaker on the Windows sound device. Whatever way the
// game ends, the console gets its buffer, modes and title back, with the
// game's last screen copied into it and the prompt below.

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
// 15.6 ms: too coarse for the speaker's half-tick clicks and the pauses. One
// millisecond only while a wait is timed, not while the game waits at the
// prompt for as long as the player likes.
class TimerPrecision {
 public:
  TimerPrecision() = default;
  ~TimerPrecision() { fine(false); }
  TimerPrecision(const TimerPrecision&) = delete;
  TimerPrecision& operator=(const TimerPrecision&) = delete;
  void fine(bool wanted);

 private:
  bool fine_ = false;
};

class WindowsHost final : public Host {
 public:
  // Throws std::runtime_error when standard input or output is no console
  // the game can draw in.
  WindowsHost();
  ~WindowsHost() override;
  WindowsHost(const WindowsHost&) = delete;
  WindowsHost& operator=(const WindowsHost&) = delete;

  Time now() override { return clock_.now(); }
  std::optional<Key> waitKey(std::optional<Time> deadline) override;
  KeyPress waitKeyPress(Time deadline) override;
  void show(const Screen& screen) override;
  void linger(const Screen& screen, Time duration) override;
  void bell() override;
  void startTone(int hertz, Time duration) override;
  void stopTone() override;
  double secondsSinceMidnight() override { return localSecondsSinceMidnight(); }

 private:
  void checkSignals();
  std::optional<Key> takeKey();
  void readInput();
  bool keyWaiting();
  void waitForInput(std::optional<Time> timeout);
  void paint(bool everyRow);
  void write(const std::u16string& text);
  static void writeCells(HANDLE buffer, const windows::ConsoleFrame& frame, int first, int last, int top);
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
  windows::ConsoleFrame shown_;  // what the window shows
  bool painted_ = false;
};
