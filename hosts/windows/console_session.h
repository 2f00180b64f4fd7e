#pragma once
// The console as the game finds it and as it leaves it. The game draws in a
// screen buffer of its own, kept the window's size (so that every change of
// the window's size is a change of the buffer's, which the console reports,
// and there is nothing to scroll back to); the console's own buffer, with
// the player's history in it, stays as it was until the game's last screen
// is copied into it below the command that started the game.
//
// Where the console processes virtual terminal sequences (Windows 10 and
// later; it is tried on the new buffer, not assumed) the game writes its
// cells as text in them, with the PC's colours given outright; elsewhere
// (wine's console, which takes the mode but stores the sequences as text) it
// writes them as cells with attributes.
//
// Taken and given back, however the game ends: the active screen buffer,
// the input mode (single key presses and window-size changes, with quick-edit
// selection off so that a click does not freeze the game), the cursor and
// the window's title.

#include <windows.h>

#include <string>

struct WindowSize {
  int columns = 0;
  int rows = 0;
};

class ConsoleSession {
 public:
  // Throws std::runtime_error when standard input and output are no console.
  ConsoleSession();
  ~ConsoleSession();
  ConsoleSession(const ConsoleSession&) = delete;
  ConsoleSession& operator=(const ConsoleSession&) = delete;

  HANDLE input() const { return input_; }
  HANDLE screen() const { return screen_; }      // the game's screen buffer
  HANDLE original() const { return original_; }  // the one the game started in
  COORD startCursor() const { return startCursor_; }
  bool virtualTerminal() const { return virtualTerminal_; }

  // The window's size, the game's buffer made that size first if the window
  // has been resized or scrolled since.
  WindowSize fitToWindow();

  // The cursor of the game's buffer, which is hidden to begin with.
  void showCursor(bool visible);

 private:
  HANDLE input_;
  HANDLE original_;
  HANDLE screen_ = INVALID_HANDLE_VALUE;
  DWORD inputMode_ = 0;
  COORD startCursor_{};
  CONSOLE_CURSOR_INFO cursor_{};
  bool virtualTerminal_ = false;
  std::u16string title_;
};
