#include "hosts/windows/console_session.h"

#include <stdexcept>

ConsoleSession::ConsoleSession()
    : input_(GetStdHandle(STD_INPUT_HANDLE)), output_(GetStdHandle(STD_OUTPUT_HANDLE)) {
  if (GetConsoleMode(input_, &inputMode_) == 0 || GetConsoleCursorInfo(output_, &cursor_) == 0)
    throw std::runtime_error("Moonrattle needs a console window to play in.");
  // Processed input stays on: Ctrl+C comes through the control handler.
  // Extended flags without quick edit or insert mode switch those two off.
  SetConsoleMode(input_, ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS);
}

ConsoleSession::~ConsoleSession() {
  SetConsoleCursorInfo(output_, &cursor_);
  SetConsoleMode(input_, inputMode_);
}
