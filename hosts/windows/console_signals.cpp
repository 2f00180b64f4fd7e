#include "hosts/windows/console_signals.h"

#include <atomic>
#include <stdexcept>

namespace {

std::atomic<bool> breakWaiting{false};
std::atomic<bool> closePending{false};
HANDLE wake = nullptr;

BOOL WINAPI onControl(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      breakWaiting = true;
      SetEvent(wake);
      return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      closePending = true;
      SetEvent(wake);
      // Windows ends the process as soon as this returns: hold it here so
      // that the game's thread can unwind and give the console back first.
      // The game's exit ends this thread with it.
      Sleep(INFINITE);
      return TRUE;
    default: return FALSE;
  }
}

}  // namespace

ConsoleSignals::ConsoleSignals() {
  wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  if (wake == nullptr) throw std::runtime_error("no event for the console's signals");
  breakWaiting = false;
  closePending = false;
  SetConsoleCtrlHandler(onControl, TRUE);
}

ConsoleSignals::~ConsoleSignals() {
  SetConsoleCtrlHandler(onControl, FALSE);
  // The event stays open: a close that comes while the game ends may still
  // be running the handler, which sets it.
}

HANDLE ConsoleSignals::wakeEvent() const { return wake; }

bool ConsoleSignals::takeBreak() { return breakWaiting.exchange(false); }

bool ConsoleSignals::breakPending() const { return breakWaiting; }

bool ConsoleSignals::closing() const { return closePending; }
