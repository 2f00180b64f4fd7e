#pragma once
// The console as the game finds it and as it leaves it: the input mode (the
// game reads single key presses and window-size changes, with quick-edit
// selection off so that a click does not freeze the game) and the cursor's
// shape, both given back by the destructor, however the game ends. The game
// writes cells with the wide-character calls only, so it never changes the
// output mode or the code pages.

#include <windows.h>

class ConsoleSession {
 public:
  // Throws std::runtime_error when standard input or output is no console.
  ConsoleSession();
  ~ConsoleSession();
  ConsoleSession(const ConsoleSession&) = delete;
  ConsoleSession& operator=(const ConsoleSession&) = delete;

  HANDLE input() const { return input_; }
  HANDLE output() const { return output_; }

 private:
  HANDLE input_;
  HANDLE output_;
  DWORD inputMode_ = 0;
  CONSOLE_CURSOR_INFO cursor_{};
};
