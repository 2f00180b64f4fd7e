#include "hosts/terminal/curses_host.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "console/terminated.h"
#include "hosts/terminal/host_environment.h"
#include "hosts/terminal/terminfo.h"

namespace {

constexpr int escapeDelayMs = 25;  // a lone Esc is told from a sequence this fast
constexpr Time glideStep = clockTick;
constexpr int hangupStatus = 128 + SIGHUP;  // the terminal went away, by signal or end of input

// The game plays on the terminal's normal screen, not the alternate one, so
// that its last screen is still there when the shell comes back. newterm has
// already queued the switch to the alternate screen: let it go out, switch
// straight back, and empty both strings (tigetstr hands out the very text
// curses sends) so that neither endwin nor a return from Ctrl+Z switches again.
void stayOnNormalScreen() {
  char* enter = terminfoString("smcup");
  char* leave = terminfoString("rmcup");
  refresh();
  writeToTerminal(capabilityBytes(leave));
  if (enter != nullptr) enter[0] = '\0';
  if (leave != nullptr) leave[0] = '\0';
  clearok(curscr, TRUE);  // what the shell left on the screen is not curses' blank
}

// Ctrl+Left, Ctrl+Right and Ctrl+End: by terminfo's extended names where the
// terminal's entry has them, and by the xterm sequences most terminals send
// either way.
ExtraKeyCodes findExtraKeys() {
  struct Wanted {
    const char* name;
    const char* xtermSequence;
    KeyKind kind;
  };
  static constexpr Wanted wanted[] = {
      {"kLFT5", "\033[1;5D", KeyKind::ctrlLeft},
      {"kRIT5", "\033[1;5C", KeyKind::ctrlRight},
      {"kEND5", "\033[1;5F", KeyKind::ctrlEnd},
  };
  use_extended_names(TRUE);
  ExtraKeyCodes codes;
  int ownCode = 0x3000;  // far above the codes curses hands out itself
  for (const Wanted& key : wanted) {
    if (const char* sequence = terminfoString(key.name); sequence != nullptr) {
      if (const int code = key_defined(sequence); code > 0) codes.emplace_back(code, key.kind);
    }
    const int code = key_defined(key.xtermSequence);
    if (code > 0) {
      codes.emplace_back(code, key.kind);
    } else if (code == 0 && define_key(key.xtermSequence, ownCode) == OK) {
      codes.emplace_back(ownCode++, key.kind);
    }
  }
  // The keypad's Enter in application mode, which entries such as tmux's
  // and screen's leave out.
  if (key_defined("\033OM") == 0) define_key("\033OM", KEY_ENTER);
  // The editing keys as the common terminals send them, for a TERM whose
  // entry names other sequences than the terminal really sends.
  static constexpr std::pair<const char*, int> editingKeys[] = {
      {"\033[1~", KEY_HOME}, {"\033[7~", KEY_HOME}, {"\033[H", KEY_HOME}, {"\033OH", KEY_HOME},
      {"\033[4~", KEY_END},  {"\033[8~", KEY_END},  {"\033[F", KEY_END},  {"\033OF", KEY_END},
      {"\033[2~", KEY_IC},   {"\033[3~", KEY_DC},   {"\033[D", KEY_LEFT}, {"\033OD", KEY_LEFT},
      {"\033[C", KEY_RIGHT}, {"\033OC", KEY_RIGHT},
  };
  for (const auto& [sequence, code] : editingKeys)
    if (key_defined(sequence) == 0) define_key(sequence, code);
  return codes;
}

}  // namespace

CursesHost::CursesHost() {
  curses_ = newterm(nullptr, stdout, stdin);
  if (curses_ == nullptr) throw std::runtime_error("curses cannot start on this terminal");
  raw();  // Ctrl+C, Ctrl+Z and Ctrl+\ arrive as bytes
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  idlok(stdscr, TRUE);    // curses may insert and delete the terminal's lines to move rows
  nodelay(stdscr, TRUE);  // the waiting is done by poll, on the terminal and the signal pipe
  set_escdelay(escapeDelayMs);
  stayOnNormalScreen();
  extraKeys_ = findExtraKeys();
  painter_ = std::make_unique<CursesPainter>(localeIsUtf8());
  speaker_ = makeSpeaker();
  curs_set(0);
}

CursesHost::~CursesHost() {
  speaker_->stop();
  leaveTerminal();
  delscreen(curses_);
}

Time CursesHost::now() { return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now() - start_); }

std::optional<Key> CursesHost::waitKey(std::optional<Time> deadline) {
  while (true) {
    handleSignals();
    if (auto key = takeTypedKey()) return key;
    const Time current = now();
    if (deadline && current >= *deadline) return std::nullopt;
    waitForInput(deadline ? std::optional(*deadline - current) : std::nullopt);
  }
}

std::optional<Key> CursesHost::takeTypedKey() {
  while (true) {
    wint_t typed = 0;
    const int status = wget_wch(stdscr, &typed);
    if (status == ERR) return std::nullopt;
    const DecodedInput decoded =
        decodeInput({status == KEY_CODE_YES, static_cast<std::uint32_t>(typed)}, extraKeys_);
    switch (decoded.action) {
      case InputAction::key:
        if (decoded.key.kind == KeyKind::escape && skipUnknownSequence()) return Key::of(KeyKind::other);
        return decoded.key;
      case InputAction::suspend: suspend(); break;
      case InputAction::resize:
        followTerminalSize();
        redraw(true);
        break;
    }
  }
}

// An escape sequence that curses does not know comes out as Esc followed by
// the sequence's bytes, which would be typed into the line as text. A
// terminal sends a sequence all at once, so a CSI or SS3 sequence already
// waiting behind the Esc is read off and dropped with it; anything else is
// put back.
bool CursesHost::skipUnknownSequence() {
  wint_t next = 0;
  const int status = wget_wch(stdscr, &next);
  if (status == ERR) return false;
  if (status == KEY_CODE_YES) {
    ungetch(static_cast<int>(next));
    return false;
  }
  if (next != L'[' && next != L'O') {
    unget_wch(static_cast<wchar_t>(next));
    return false;
  }
  const bool csi = next == L'[';
  constexpr int longestSequence = 32;
  for (int read = 0; read < longestSequence; ++read) {
    if (wget_wch(stdscr, &next) != OK) break;
    if (!csi) break;                          // SS3: one byte after the O
    if (next >= 0x40 && next <= 0x7E) break;  // a CSI sequence's final byte
  }
  return true;
}

void CursesHost::waitForInput(std::optional<Time> timeout) {
  pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {signals_.wakeFd(), POLLIN, 0}};
  timespec limit{};
  if (timeout) {
    const auto micros = std::max<std::int64_t>(0, timeout->count());
    limit = {static_cast<time_t>(micros / 1'000'000), static_cast<long>(micros % 1'000'000) * 1000};
  }
  if (ppoll(watched, 2, timeout ? &limit : nullptr, nullptr) <= 0) return;  // the time, or a signal
  const short terminal = watched[0].revents;
  if ((terminal & (POLLHUP | POLLERR | POLLNVAL)) != 0) throw Terminated{hangupStatus};
  if ((terminal & POLLIN) != 0) {
    // Readable with nothing to read is the end of input: the terminal has gone.
    int waiting = 0;
    if (ioctl(STDIN_FILENO, FIONREAD, &waiting) == 0 && waiting == 0) throw Terminated{hangupStatus};
  }
}

void CursesHost::handleSignals() {
  const TerminalSignals::Events events = signals_.take();
  if (events.stopSignal != 0) throw Terminated{128 + events.stopSignal};
  if (events.suspend) {
    suspend();
  } else if (events.resized || events.continued) {
    followTerminalSize();
    redraw(true);
  }
}

void CursesHost::suspend() {
  leaveTerminal();
  signals_.stopProcess();
  // Continued: the terminal is the game's again. The size may have changed
  // while it was stopped, and the shell has written over the screen.
  const TerminalSignals::Events meanwhile = signals_.take();
  if (meanwhile.stopSignal != 0) throw Terminated{128 + meanwhile.stopSignal};
  followTerminalSize();
  redraw(true);
}

void CursesHost::followTerminalSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
  if (size.ws_row != LINES || size.ws_col != COLS) resizeterm(size.ws_row, size.ws_col);
}

void CursesHost::redraw(bool repaintAll) {
  if (repaintAll) {
    clearok(curscr, TRUE);
    painter_->forgetPainted();
  }
  painter_->paint(lastScreen_);
  wnoutrefresh(stdscr);
  doupdate();
}

void CursesHost::show(const Screen& screen) {
  lastScreen_ = screen;
  redraw(false);
}

void CursesHost::showStep(const Screen& screen) {
  // The opening's title lines climb a row at a time with no wait of their
  // own; linger a tick on each row they reach so that the climb can be seen.
  const bool climbing =
      screen.mode == DisplayMode::fourColour && lastStepRow_ != 0 && screen.cursorRow < lastStepRow_;
  lastStepRow_ = screen.cursorRow;
  if (!climbing) return;
  show(screen);
  pollfd wake{signals_.wakeFd(), POLLIN, 0};
  const timespec tick{0, std::chrono::duration_cast<std::chrono::nanoseconds>(glideStep).count()};
  ppoll(&wake, 1, &tick, nullptr);
  handleSignals();
}

void CursesHost::bell() { beep(); }

void CursesHost::startTone(int hertz, Time duration) { speaker_->play(hertz, duration); }

void CursesHost::stopTone() { speaker_->stop(); }

double CursesHost::secondsSinceMidnight() { return localSecondsSinceMidnight(); }

void CursesHost::leaveTerminal() {
  if (isendwin()) return;
  const int lastRow = painter_ ? painter_->lastUsedRow() : -1;
  endwin();
  // endwin leaves the cursor on the bottom row; the shell's prompt belongs
  // right below the game's text.
  const int below = lastRow + 1;
  if (below < LINES)
    writeToTerminal(cursorAddressBytes(below, 0));
  else
    writeToTerminal(cursorAddressBytes(LINES - 1, 0) + "\r\n");
}
