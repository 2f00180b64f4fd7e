#include "hosts/windows/windows_host.h"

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
#include "hosts/windows/frame_text.h"
#include "hosts/windows/wave_output.h"

namespace {

constexpr int closedStatus = 129;  // the window went away, as a hang-up does on a terminal

// The console's own values, on which the portable mapping relies.
namespace wc = windows;
static_assert(wc::vkBack == VK_BACK && wc::vkTab == VK_TAB && wc::vkReturn == VK_RETURN &&
              wc::vkClear == VK_CLEAR && wc::vkShift == VK_SHIFT && wc::vkControl == VK_CONTROL &&
              wc::vkMenu == VK_MENU && wc::vkCapital == VK_CAPITAL && wc::vkEscape == VK_ESCAPE &&
              wc::vkPrior == VK_PRIOR && wc::vkNext == VK_NEXT && wc::vkEnd == VK_END &&
              wc::vkHome == VK_HOME && wc::vkLeft == VK_LEFT && wc::vkUp == VK_UP &&
              wc::vkRight == VK_RIGHT && wc::vkDown == VK_DOWN && wc::vkInsert == VK_INSERT &&
              wc::vkDelete == VK_DELETE && wc::vkC == 'C' && wc::vkNumpad0 == VK_NUMPAD0 &&
              wc::vkNumpad9 == VK_NUMPAD9 && wc::vkNumLock == VK_NUMLOCK && wc::vkScroll == VK_SCROLL);
static_assert(wc::rightAltPressed == RIGHT_ALT_PRESSED && wc::leftAltPressed == LEFT_ALT_PRESSED &&
              wc::rightCtrlPressed == RIGHT_CTRL_PRESSED && wc::leftCtrlPressed == LEFT_CTRL_PRESSED &&
              wc::shiftPressed == SHIFT_PRESSED && wc::enhancedKey == ENHANCED_KEY);
static_assert(wc::foregroundBlue == FOREGROUND_BLUE && wc::foregroundGreen == FOREGROUND_GREEN &&
              wc::foregroundRed == FOREGROUND_RED && wc::foregroundIntensity == FOREGROUND_INTENSITY &&
              wc::backgroundBlue == BACKGROUND_BLUE && wc::backgroundGreen == BACKGROUND_GREEN &&
              wc::backgroundRed == BACKGROUND_RED && wc::backgroundIntensity == BACKGROUND_INTENSITY);
static_assert(sizeof(wc::ConsoleCell::character) == sizeof(WCHAR));

// The key a record gives, if it is a key event that gives one.
std::optional<Key> keyOfRecord(const INPUT_RECORD& record) {
  if (record.EventType != KEY_EVENT) return std::nullopt;
  const KEY_EVENT_RECORD& event = record.Event.KeyEvent;
  return windows::keyOf({event.bKeyDown != 0, event.wVirtualKeyCode,
                         static_cast<char16_t>(event.uChar.UnicodeChar), event.dwControlKeyState});
}

}  // namespace

void TimerPrecision::fine(bool wanted) {
  if (wanted == fine_) return;
  if (wanted)
    timeBeginPeriod(1);
  else
    timeEndPeriod(1);
  fine_ = wanted;
}

WindowsHost::WindowsHost() : speaker_(std::make_unique<DeviceSpeaker>(&sound::openWaveOut)) {}

WindowsHost::~WindowsHost() {
  speaker_.reset();  // silent, its thread joined
  leaveConsole();
}

std::optional<Key> WindowsHost::waitKey(std::optional<Time> deadline) {
  while (true) {
    if (auto key = takeKey()) return key;
    const Time current = now();
    if (deadline && current >= *deadline) return std::nullopt;
    waitForInput(deadline ? std::optional(*deadline - current) : std::nullopt);
  }
}

// A key that ends a pause stays in the console's input queue, so that keys
// typed during the game's last pause are the shell's. Only what gives no key
// is read away; a key already taken, and Ctrl+C, are handed over.
Host::KeyPress WindowsHost::waitKeyPress(Time deadline) {
  while (true) {
    checkSignals();
    if (signals_.breakPending() || !keys_.empty()) {
      std::optional<Key> key = takeKey();
      return {key.has_value(), key};
    }
    if (keyWaiting()) return {true, std::nullopt};
    const Time current = now();
    if (current >= deadline) return {};
    waitForInput(deadline - current);
  }
}

void WindowsHost::checkSignals() {
  if (signals_.closing()) throw Terminated{closedStatus};
}

// Ctrl+C first, as the PC's keyboard handler took it ahead of the buffer.
std::optional<Key> WindowsHost::takeKey() {
  checkSignals();
  if (signals_.takeBreak()) return Key::of(KeyKind::ctrlBreak);
  if (keys_.empty()) readInput();
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

// Reads what the console holds without waiting: key presses, and changes of
// the window's size, which redraw it.
void WindowsHost::readInput() {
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
    } else if (const auto key = keyOfRecord(record)) {
      keys_.insert(keys_.end(), std::max<WORD>(1, record.Event.KeyEvent.wRepeatCount), *key);
    }
  }
}

// Whether a key waits in the console's input queue, looked at without
// taking it; the records before it that give no key are read away (a
// change of the window's size redraws it).
bool WindowsHost::keyWaiting() {
  INPUT_RECORD records[64];
  DWORD seen = 0;
  if (PeekConsoleInputW(session_.input(), records, 64, &seen) == 0) throw Terminated{closedStatus};
  DWORD idle = 0;
  bool resized = false;
  for (; idle < seen && !keyOfRecord(records[idle]); ++idle)
    resized = resized || records[idle].EventType == WINDOW_BUFFER_SIZE_EVENT;
  if (idle > 0) {
    DWORD read = 0;
    if (ReadConsoleInputW(session_.input(), records, idle, &read) == 0) throw Terminated{closedStatus};
  }
  if (resized) paint(true);
  return idle < seen;
}

// Sleeps until the console has input, Ctrl+C or a close arrives, or the
// timeout passes.
void WindowsHost::waitForInput(std::optional<Time> timeout) {
  timerPrecision_.fine(timeout.has_value());
  DWORD milliseconds = INFINITE;
  if (timeout) {
    const auto rounded = std::chrono::ceil<std::chrono::milliseconds>(std::max(*timeout, Time(0))).count();
    milliseconds = static_cast<DWORD>(std::min<std::int64_t>(rounded, INFINITE - 1));
  }
  const HANDLE watched[2] = {session_.input(), signals_.wakeEvent()};
  if (WaitForMultipleObjects(2, watched, FALSE, milliseconds) == WAIT_FAILED) throw Terminated{closedStatus};
}

void WindowsHost::show(const Screen& screen) {
  lastScreen_ = screen;
  paint(false);
}

// Only Ctrl+C and a close wake it, so that a key pressed meanwhile stays in
// the console's input; a close ends the game at once.
void WindowsHost::linger(const Screen& screen, Time duration) {
  show(screen);
  const auto hold = std::chrono::duration_cast<std::chrono::milliseconds>(std::max(duration, Time(0)));
  timerPrecision_.fine(true);
  WaitForSingleObject(signals_.wakeEvent(), static_cast<DWORD>(hold.count()));
  checkSignals();
}

// Draws the screen into the window as it stands now: the rows that changed
// since the last paint (every row when asked, or when the window's size has
// changed) in one write, and the cursor.
void WindowsHost::paint(bool everyRow) {
  const WindowSize window = session_.fitToWindow();
  windows::ConsoleFrame frame = windows::frameOf(lastScreen_, window.columns, window.rows);
  // Whether the buffer's cursor shows now, before a repaint of every row
  // forgets what was shown.
  const bool cursorWasShown = shown_.cursor.has_value();
  if (everyRow) shown_ = {};
  const std::vector<int> rows = windows::changedRows(shown_, frame);
  const bool cursorShown = frame.cursor.has_value();
  if (!cursorShown && cursorWasShown) session_.showCursor(false);
  if (session_.virtualTerminal()) {
    // The cursor's move is part of the text.
    if (!rows.empty() || frame.cursor != shown_.cursor) write(windows::frameText(frame, rows));
  } else {
    if (!rows.empty()) writeCells(session_.screen(), frame, rows.front(), rows.back(), 0);
    if (frame.cursor)
      SetConsoleCursorPosition(session_.screen(), COORD{static_cast<SHORT>(frame.cursor->column),
                                                        static_cast<SHORT>(frame.cursor->row)});
  }
  if (cursorShown && !cursorWasShown) session_.showCursor(true);
  shown_ = std::move(frame);
  painted_ = true;
}

void WindowsHost::write(const std::u16string& text) {
  DWORD written = 0;
  WriteConsoleW(session_.screen(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

// Rows `first` to `last` of the frame as cells, in one write, to the buffer's
// row `top` onwards.
void WindowsHost::writeCells(HANDLE buffer, const windows::ConsoleFrame& frame, int first, int last,
                             int top) {
  const int count = last - first + 1;
  std::vector<CHAR_INFO> cells(static_cast<std::size_t>(frame.columns * count));
  const windows::ConsoleCell* source = frame.row(first);
  for (CHAR_INFO& cell : cells) {
    cell.Char.UnicodeChar = static_cast<WCHAR>(source->character);
    cell.Attributes = source->attribute;
    ++source;
  }
  const SHORT y = static_cast<SHORT>(top + first);
  SMALL_RECT area{0, y, static_cast<SHORT>(frame.columns - 1), static_cast<SHORT>(y + count - 1)};
  WriteConsoleOutputW(buffer, cells.data(),
                      COORD{static_cast<SHORT>(frame.columns), static_cast<SHORT>(count)}, COORD{0, 0},
                      &area);
}

void WindowsHost::bell() { write(u"\a"); }

void WindowsHost::startTone(int hertz, Time duration) { speaker_->play(hertz, duration); }

void WindowsHost::stopTone() { speaker_->stop(); }

// The last screen stays: its rows are copied into the console's own buffer
// below the command that started the game, as the window would have shown
// them, and the prompt comes right below the game's text.
void WindowsHost::leaveConsole() {
  if (!painted_) return;
  const HANDLE out = session_.original();
  CONSOLE_SCREEN_BUFFER_INFO info{};
  DWORD mode = 0;
  if (GetConsoleScreenBufferInfo(out, &info) == 0 || GetConsoleMode(out, &mode) == 0) return;
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  const int rows = info.srWindow.Bottom - info.srWindow.Top + 1;
  const windows::ConsoleFrame last = windows::frameOf(lastScreen_, columns, rows);
  const int used = last.lastUsedRow + 1;
  const COORD start = session_.startCursor();
  int top = start.Y + (start.X > 0 ? 1 : 0);
  // Rows that would fall below the buffer make room by scrolling it up.
  const int overflow = top + used - info.dwSize.Y;
  if (overflow > 0) {
    const SMALL_RECT moved{0, static_cast<SHORT>(overflow), static_cast<SHORT>(info.dwSize.X - 1),
                           static_cast<SHORT>(info.dwSize.Y - 1)};
    CHAR_INFO blank{};
    blank.Char.UnicodeChar = L' ';
    blank.Attributes = info.wAttributes;
    ScrollConsoleScreenBufferW(out, &moved, nullptr, COORD{0, 0}, &blank);
    top -= overflow;
  }
  DWORD written = 0;
  if (session_.virtualTerminal() && used > 0) {
    // Not wrapping: a row that fills the buffer's width must not scroll it.
    SetConsoleMode(out, ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    for (int row = 0; row < used; ++row) {
      const std::u16string text = windows::rowText(last, row);
      SetConsoleCursorPosition(out, COORD{0, static_cast<SHORT>(top + row)});
      WriteConsoleW(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    }
  } else if (used > 0) {
    writeCells(out, last, 0, used - 1, top);
  }
  SetConsoleTextAttribute(out, info.wAttributes);
  SetConsoleMode(out, mode | ENABLE_PROCESSED_OUTPUT);
  if (top + used < info.dwSize.Y) {
    SetConsoleCursorPosition(out, COORD{0, static_cast<SHORT>(top + used)});
  } else {
    SetConsoleCursorPosition(out, COORD{0, static_cast<SHORT>(info.dwSize.Y - 1)});
    WriteConsoleW(out, L"\r\n", 2, &written, nullptr);
  }
  SetConsoleMode(out, mode);
}
