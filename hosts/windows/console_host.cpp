#include "hosts/windows/console_host.h"

// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on

#include <algorithm>
#include <vector>

#include "console/clock.h"
#include "console/terminated.h"
#include "hosts/shared/sound/device_speaker.h"
#include "hosts/windows/console_colours.h"
#include "hosts/windows/console_keys.h"
#include "hosts/windows/wave_output.h"

namespace {

constexpr int closedStatus = 129;  // the window went away, as a hang-up does on a terminal
constexpr DWORD cursorSize = 25;   // percent of the cell: the PC's underline cursor

// The console's own values, on which the portable mapping relies.
namespace wc = winconsole;
static_assert(wc::vkBack == VK_BACK && wc::vkTab == VK_TAB && wc::vkReturn == VK_RETURN &&
              wc::vkShift == VK_SHIFT && wc::vkControl == VK_CONTROL && wc::vkMenu == VK_MENU &&
              wc::vkCapital == VK_CAPITAL && wc::vkEscape == VK_ESCAPE && wc::vkEnd == VK_END &&
              wc::vkHome == VK_HOME && wc::vkLeft == VK_LEFT && wc::vkRight == VK_RIGHT &&
              wc::vkInsert == VK_INSERT && wc::vkDelete == VK_DELETE && wc::vkC == 'C' &&
              wc::vkNumLock == VK_NUMLOCK && wc::vkScroll == VK_SCROLL);
static_assert(wc::rightAltPressed == RIGHT_ALT_PRESSED && wc::leftAltPressed == LEFT_ALT_PRESSED &&
              wc::rightCtrlPressed == RIGHT_CTRL_PRESSED && wc::leftCtrlPressed == LEFT_CTRL_PRESSED &&
              wc::shiftPressed == SHIFT_PRESSED && wc::enhancedKey == ENHANCED_KEY);
static_assert(wc::foregroundBlue == FOREGROUND_BLUE && wc::foregroundGreen == FOREGROUND_GREEN &&
              wc::foregroundRed == FOREGROUND_RED && wc::foregroundIntensity == FOREGROUND_INTENSITY &&
              wc::backgroundBlue == BACKGROUND_BLUE && wc::backgroundGreen == BACKGROUND_GREEN &&
              wc::backgroundRed == BACKGROUND_RED && wc::backgroundIntensity == BACKGROUND_INTENSITY);
static_assert(sizeof(wc::ConsoleCell::character) == sizeof(WCHAR));

winconsole::ConsoleKeyEvent fieldsOf(const KEY_EVENT_RECORD& event) {
  return {event.bKeyDown != 0, event.wVirtualKeyCode, static_cast<char16_t>(event.uChar.UnicodeChar),
          event.dwControlKeyState};
}

}  // namespace

TimerPrecision::TimerPrecision() { timeBeginPeriod(1); }

TimerPrecision::~TimerPrecision() { timeEndPeriod(1); }

ConsoleHost::ConsoleHost() : speaker_(std::make_unique<DeviceSpeaker>(&sound::openWaveOut)) {}

ConsoleHost::~ConsoleHost() {
  speaker_.reset();  // silent, its thread joined
  leaveConsole();
}

std::optional<Key> ConsoleHost::waitKey(std::optional<Time> deadline) {
  while (true) {
    if (auto key = takeKey()) return key;
    const Time current = now();
    if (deadline && current >= *deadline) return std::nullopt;
    waitForInput(deadline ? std::optional(*deadline - current) : std::nullopt);
  }
}

// Ctrl+C first, as the PC's keyboard handler took it ahead of the buffer.
std::optional<Key> ConsoleHost::takeKey() {
  if (signals_.closing()) throw Terminated{closedStatus};
  if (signals_.takeBreak()) return Key::of(KeyKind::ctrlBreak);
  if (keys_.empty()) readInput();
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

// Reads what the console holds without waiting: key presses, and changes of
// the window's size, which redraw it.
void ConsoleHost::readInput() {
  DWORD waiting = 0;
  if (GetNumberOfConsoleInputEvents(session_.input(), &waiting) == 0) throw Terminated{closedStatus};
  if (waiting == 0) return;
  std::vector<INPUT_RECORD> records(std::min<DWORD>(waiting, 128));
  DWORD read = 0;
  if (ReadConsoleInputW(session_.input(), records.data(), static_cast<DWORD>(records.size()), &read) == 0)
    throw Terminated{closedStatus};
  for (DWORD i = 0; i < read; ++i) {
    const INPUT_RECORD& record = records[i];
    if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) {
      paint(true);
    } else if (record.EventType == KEY_EVENT) {
      const KEY_EVENT_RECORD& event = record.Event.KeyEvent;
      if (const auto key = winconsole::keyOf(fieldsOf(event)))
        keys_.insert(keys_.end(), std::max<WORD>(1, event.wRepeatCount), *key);
    }
  }
}

// Sleeps until the console has input, Ctrl+C or a close arrives, or the
// timeout passes.
void ConsoleHost::waitForInput(std::optional<Time> timeout) {
  DWORD milliseconds = INFINITE;
  if (timeout) {
    const auto rounded = std::chrono::ceil<std::chrono::milliseconds>(std::max(*timeout, Time(0))).count();
    milliseconds = static_cast<DWORD>(std::min<std::int64_t>(rounded, INFINITE - 1));
  }
  const HANDLE watched[2] = {session_.input(), signals_.wakeEvent()};
  if (WaitForMultipleObjects(2, watched, FALSE, milliseconds) == WAIT_FAILED) throw Terminated{closedStatus};
}

void ConsoleHost::show(const Screen& screen) {
  lastScreen_ = screen;
  paint(false);
}

// Only Ctrl+C and a close wake it, so that a key pressed meanwhile stays in
// the console's input; a close ends the game at once.
void ConsoleHost::linger(const Screen& screen, Time duration) {
  show(screen);
  const auto hold = std::chrono::duration_cast<std::chrono::milliseconds>(std::max(duration, Time(0)));
  WaitForSingleObject(signals_.wakeEvent(), static_cast<DWORD>(hold.count()));
  if (signals_.closing()) throw Terminated{closedStatus};
}

// Draws the screen into the window as it stands now, rewriting the rows that
// changed since the last paint (every row when asked, or when the window
// has been resized or scrolled).
void ConsoleHost::paint(bool everyRow) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleScreenBufferInfo(session_.output(), &info) == 0) return;
  const SMALL_RECT& window = info.srWindow;
  winconsole::ConsoleFrame frame =
      winconsole::frameOf(lastScreen_, window.Right - window.Left + 1, window.Bottom - window.Top + 1);
  const COORD origin{window.Left, window.Top};
  const bool moved = origin.X != shownOrigin_.X || origin.Y != shownOrigin_.Y;
  shownOrigin_ = origin;
  if (everyRow || moved) shown_ = {};
  for (int row : winconsole::changedRows(shown_, frame)) writeRow(frame, row);
  placeCursor(frame);
  shown_ = std::move(frame);
}

void ConsoleHost::writeRow(const winconsole::ConsoleFrame& frame, int row) {
  std::vector<CHAR_INFO> cells(static_cast<std::size_t>(frame.columns));
  const winconsole::ConsoleCell* source = frame.row(row);
  for (CHAR_INFO& cell : cells) {
    cell.Char.UnicodeChar = static_cast<WCHAR>(source->character);
    cell.Attributes = source->attribute;
    ++source;
  }
  const SHORT y = static_cast<SHORT>(shownOrigin_.Y + row);
  SMALL_RECT area{shownOrigin_.X, y, static_cast<SHORT>(shownOrigin_.X + frame.columns - 1), y};
  WriteConsoleOutputW(session_.output(), cells.data(), COORD{static_cast<SHORT>(frame.columns), 1},
                      COORD{0, 0}, &area);
}

void ConsoleHost::placeCursor(const winconsole::ConsoleFrame& frame) {
  if (frame.cursor) {
    SetConsoleCursorPosition(session_.output(),
                             COORD{static_cast<SHORT>(shownOrigin_.X + frame.cursor->column),
                                   static_cast<SHORT>(shownOrigin_.Y + frame.cursor->row)});
  }
  if (frame.cursor.has_value() != shown_.cursor.has_value() || shown_.cells.empty()) {
    const CONSOLE_CURSOR_INFO cursor{cursorSize, frame.cursor ? TRUE : FALSE};
    SetConsoleCursorInfo(session_.output(), &cursor);
  }
}

void ConsoleHost::bell() {
  DWORD written = 0;
  WriteConsoleW(session_.output(), L"\a", 1, &written, nullptr);
}

void ConsoleHost::startTone(int hertz, Time duration) { speaker_->play(hertz, duration); }

void ConsoleHost::stopTone() { speaker_->stop(); }

// The last screen stays; the prompt belongs right below the game's text.
void ConsoleHost::leaveConsole() {
  if (shown_.rows == 0) return;  // nothing was shown
  const int below = shown_.lastUsedRow + 1;
  const bool room = below < shown_.rows;
  const SHORT row = static_cast<SHORT>(shownOrigin_.Y + (room ? below : shown_.rows - 1));
  SetConsoleCursorPosition(session_.output(), COORD{shownOrigin_.X, row});
  DWORD written = 0;
  if (!room) WriteConsoleW(session_.output(), L"\r\n", 2, &written, nullptr);
}
