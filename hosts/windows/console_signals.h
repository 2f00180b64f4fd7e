#pragma once
// Ctrl+C, Ctrl+Break and the closing of the console window, which Windows
// reports on a thread of its own through SetConsoleCtrlHandler. The handler
// only notes what came and wakes the game's thread, whose waits include
// wakeEvent(); the game's thread acts on it.

#include <windows.h>

class ConsoleSignals {
 public:
  ConsoleSignals();  // installs the handler; one at a time
  ~ConsoleSignals();
  ConsoleSignals(const ConsoleSignals&) = delete;
  ConsoleSignals& operator=(const ConsoleSignals&) = delete;

  HANDLE wakeEvent() const;
  bool takeBreak();           // Ctrl+C or Ctrl+Break since the last call
  bool breakPending() const;  // the same, left for takeBreak
  bool closing() const;       // the window is closing (or the user logs off)
};
