#include "hosts/windows/console_session.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "hosts/windows/console_palette.h"
#include "hosts/windows/console_title.h"

namespace {

constexpr DWORD cursorSize = 25;  // percent of the cell: the PC's underline cursor

// A buffer can be no smaller than its window, and the window must lie in the
// buffer: the window shrinks and goes to the top left first, then the buffer
// takes the size, then the window grows to it.
void giveSize(HANDLE buffer, const SMALL_RECT& window, SHORT columns, SHORT rows) {
  const SHORT width = static_cast<SHORT>(window.Right - window.Left + 1);
  const SHORT height = static_cast<SHORT>(window.Bottom - window.Top + 1);
  const SMALL_RECT smaller{0, 0, static_cast<SHORT>(std::min(width, columns) - 1),
                           static_cast<SHORT>(std::min(height, rows) - 1)};
  SetConsoleWindowInfo(buffer, TRUE, &smaller);
  SetConsoleScreenBufferSize(buffer, COORD{columns, rows});
  const SMALL_RECT whole{0, 0, static_cast<SHORT>(columns - 1), static_cast<SHORT>(rows - 1)};
  SetConsoleWindowInfo(buffer, TRUE, &whole);
}

// Whether the buffer takes virtual terminal sequences for what they mean: a
// cursor move written to it moves the cursor rather than standing there as
// text. The buffer is not shown yet, and the first frame covers whatever the
// trial leaves in it.
bool movesByEscapes(HANDLE buffer) {
  constexpr wchar_t move[] = L"\x1b[2;3H";
  if (SetConsoleMode(buffer, ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING) == 0) return false;
  SetConsoleCursorPosition(buffer, COORD{0, 0});
  DWORD written = 0;
  WriteConsoleW(buffer, move, static_cast<DWORD>(std::size(move) - 1), &written, nullptr);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(buffer, &info);
  return info.dwCursorPosition.X == 2 && info.dwCursorPosition.Y == 1;
}

std::u16string titleOfConsole() {
  return windows::wholeTitle([](char16_t* buffer, std::size_t size) {
    return static_cast<std::size_t>(
        GetConsoleTitleW(reinterpret_cast<wchar_t*>(buffer), static_cast<DWORD>(size)));
  });
}

}  // namespace

ConsoleSession::ConsoleSession()
    : input_(GetStdHandle(STD_INPUT_HANDLE)), original_(GetStdHandle(STD_OUTPUT_HANDLE)) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleMode(input_, &inputMode_) == 0 || GetConsoleScreenBufferInfo(original_, &info) == 0 ||
      GetConsoleCursorInfo(original_, &cursor_) == 0)
    throw std::runtime_error("standard input or output is no console");
  startCursor_ = info.dwCursorPosition;
  screen_ = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
  if (screen_ == INVALID_HANDLE_VALUE) throw std::runtime_error("no screen buffer for the game");
  // Processed output rings the bell; without wrapping at the end of a row
  // the last cell of the last row is written without scrolling the window.
  virtualTerminal_ = movesByEscapes(screen_);
  if (!virtualTerminal_) {
    SetConsoleMode(screen_, ENABLE_PROCESSED_OUTPUT);
    // Without escape sequences the colours are the palette's: the game's
    // own buffer gets the PC's.
    winconsole::givePcPalette(screen_);
  }
  showCursor(false);
  // The window keeps its size as the game's buffer takes it over.
  CONSOLE_SCREEN_BUFFER_INFO fresh{};
  GetConsoleScreenBufferInfo(screen_, &fresh);
  giveSize(screen_, fresh.srWindow, static_cast<SHORT>(info.srWindow.Right - info.srWindow.Left + 1),
           static_cast<SHORT>(info.srWindow.Bottom - info.srWindow.Top + 1));
  SetConsoleActiveScreenBuffer(screen_);
  // Processed input stays on: Ctrl+C comes through the control handler.
  // Extended flags without quick edit or insert mode switch those two off.
  SetConsoleMode(input_, ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS);
  title_ = titleOfConsole();
  SetConsoleTitleW(reinterpret_cast<const wchar_t*>(windows::titleWhilePlaying));
}

ConsoleSession::~ConsoleSession() {
  SetConsoleTitleW(reinterpret_cast<const wchar_t*>(title_.c_str()));
  SetConsoleMode(input_, inputMode_);
  SetConsoleActiveScreenBuffer(original_);
  SetConsoleCursorInfo(original_, &cursor_);
  CloseHandle(screen_);
}

void ConsoleSession::showCursor(bool visible) {
  const CONSOLE_CURSOR_INFO cursor{cursorSize, visible ? TRUE : FALSE};
  SetConsoleCursorInfo(screen_, &cursor);
}

WindowSize ConsoleSession::fitToWindow() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleScreenBufferInfo(screen_, &info) == 0) return {};
  const SMALL_RECT& window = info.srWindow;
  const SHORT columns = static_cast<SHORT>(window.Right - window.Left + 1);
  const SHORT rows = static_cast<SHORT>(window.Bottom - window.Top + 1);
  if (window.Left != 0 || window.Top != 0 || info.dwSize.X != columns || info.dwSize.Y != rows)
    giveSize(screen_, window, columns, rows);
  return {columns, rows};
}
