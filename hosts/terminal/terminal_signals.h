#pragma once
// The signals a terminal program lives with, turned into events the host's
// wait can act on. A handler only notes the signal and writes a byte to a
// pipe (the self-pipe), so a wait that polls the pipe wakes up at once, even
// when the signal came just before it began to wait.
//
//   SIGTERM, SIGINT, SIGQUIT  another process asks the game to stop
//   SIGHUP                    the terminal has gone away
//   SIGWINCH                  the terminal changed its size
//   SIGTSTP                   a stop asked from outside (Ctrl+Z itself
//                             arrives as a byte in raw mode)
//   SIGCONT                   back from a stop: the screen needs drawing

#include <array>
#include <csignal>

class TerminalSignals {
 public:
  struct Events {
    int stopSignal = 0;  // the first of SIGTERM/SIGINT/SIGQUIT/SIGHUP, or 0
    bool resized = false;
    bool suspend = false;
    bool continued = false;
  };

  TerminalSignals();   // installs the handlers; one instance at a time
  ~TerminalSignals();  // puts the earlier handlers back
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  int wakeFd() const;  // readable once a signal has come
  // The events since the last take; empties the pipe, which it reads only
  // when a signal came.
  Events take();

  // Stops the process as SIGTSTP's default action would, and returns once it
  // has been continued.
  void stopProcess();

 private:
  std::array<struct sigaction, 7> previous_{};  // one for each signal handled
};
