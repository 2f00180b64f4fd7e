#include "hosts/terminal/terminal_host.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "console/clock.h"
#include "console/terminated.h"
#include "hosts/terminal/host_environment.h"
#include "hosts/terminal/terminfo.h"

namespace {

constexpr auto escapeWait = Time(25'000);   // a lone Esc is told from a sequence this fast
constexpr int hangupStatus = 128 + SIGHUP;  // the terminal went away, by signal or end of input

TerminalCapabilities usableCapabilities() {
  TerminalCapabilities capabilities = currentTerminalCapabilities();
  if (capabilities.cursorAddress.empty()) throw std::runtime_error("the terminal cannot address the cursor");
  return capabilities;
}

// Raw mode as curses' raw() made it, and output sent as it is, so that a
// line feed only moves down. CR still arrives as LF (both are Enter to the
// game): a line typed ahead and left unread is then a whole line to the shell.
termios rawModes(termios modes) {
  modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | IXON);
  modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

// A time to wait, as ppoll takes it; none less than nothing.
timespec timespecOf(Time duration) {
  const auto micros = std::max<std::int64_t>(0, duration.count());
  return {static_cast<time_t>(micros / 1'000'000), static_cast<long>(micros % 1'000'000) * 1000};
}

}  // namespace

TerminalHost::TerminalHost()
    : capabilities_(usableCapabilities()),
      writer_(capabilities_, localeIsUtf8()),
      parser_(currentTerminalKeyStrings(), localeIsUtf8()) {
  if (tcgetattr(STDIN_FILENO, &shellModes_) != 0) throw std::runtime_error("standard input is no terminal");
  speaker_ = makeSpeaker();
  takeOverTerminal();
  followTerminalSize();
}

TerminalHost::~TerminalHost() {
  speaker_->stop();
  giveBackTerminal();
}

// TCSANOW, not TCSAFLUSH, both ways: what was typed and not yet read stays.
void TerminalHost::takeOverTerminal() {
  const termios raw = rawModes(shellModes_);
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  ours_ = true;
  writeToTerminal(writer_.enter());
}

void TerminalHost::giveBackTerminal() {
  if (!ours_) return;
  writeToTerminal(writer_.leave());
  tcsetattr(STDIN_FILENO, TCSANOW, &shellModes_);
  ours_ = false;
}

std::optional<Key> TerminalHost::waitKey(std::optional<Time> deadline) {
  while (true) {
    handleSignals();
    if (auto key = takeParsedKey()) return key;
    const Time current = now();
    std::optional<Time> until = deadline;
    if (parser_.pending()) {
      const Time sequenceEnd = sequenceSince_ + escapeWait;
      if (current >= sequenceEnd) {
        parser_.timeOut();
        continue;
      }
      until = until ? std::min(*until, sequenceEnd) : sequenceEnd;
    }
    const std::optional<Time> timeout =
        until ? std::optional(std::max(Time(0), *until - current)) : std::nullopt;
    switch (waitForInput(timeout)) {
      case Woken::input: readInput(); break;
      case Woken::signal: break;
      case Woken::time:
        if (deadline && now() >= *deadline) return std::nullopt;
        break;
    }
  }
}

// Where the parser holds nothing, the terminal is only watched: the key
// stays unread. A sequence already begun is read on as waitKey reads it.
Host::KeyPress TerminalHost::waitKeyPress(Time deadline) {
  while (true) {
    handleSignals();
    if (parser_.pending() || parser_.hasInput()) {
      std::optional<Key> key = waitKey(deadline);
      return {key.has_value(), key};
    }
    const Time current = now();
    if (current >= deadline) return {};
    if (waitForInput(deadline - current) == Woken::input) return {true, std::nullopt};
  }
}

std::optional<Key> TerminalHost::takeParsedKey() {
  while (std::optional<DecodedInput> input = parser_.take()) {
    if (input->action == InputAction::key) return input->key;
    suspend();
  }
  return std::nullopt;
}

// No more than the key begun can still hold (a whole UTF-8 character in one
// read): a byte past the key might follow the game's last line end, and
// whatever the game does not take stays in the terminal for the shell.
void TerminalHost::readInput() {
  unsigned char bytes[4];
  const std::size_t wanted = std::min(parser_.bytesOfThisKey(), sizeof bytes);
  const ssize_t got = read(STDIN_FILENO, bytes, wanted);
  if (got == 0) throw Terminated{hangupStatus};  // the end of input: the terminal has gone
  if (got < 0) {
    if (errno == EINTR || errno == EAGAIN) return;
    throw Terminated{hangupStatus};
  }
  if (!parser_.pending()) sequenceSince_ = now();
  for (ssize_t i = 0; i < got; ++i) parser_.feed(bytes[i]);
}

TerminalHost::Woken TerminalHost::waitForInput(std::optional<Time> timeout) {
  pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {signals_.wakeFd(), POLLIN, 0}};
  const timespec limit = timeout ? timespecOf(*timeout) : timespec{};
  const int ready = ppoll(watched, 2, timeout ? &limit : nullptr, nullptr);
  if (ready < 0) return Woken::signal;
  if (ready == 0) return Woken::time;
  const short terminal = watched[0].revents;
  if ((terminal & POLLIN) != 0) return Woken::input;
  if ((terminal & (POLLHUP | POLLERR | POLLNVAL)) != 0) throw Terminated{hangupStatus};
  return Woken::signal;
}

void TerminalHost::handleSignals() {
  const TerminalSignals::Events events = signals_.take();
  if (events.stopSignal != 0) throw Terminated{128 + events.stopSignal};
  if (events.suspend) {
    suspend();
  } else if (events.resized || events.continued) {
    followTerminalSize();
    writer_.forget();
    redraw();
  }
}

void TerminalHost::suspend() {
  giveBackTerminal();
  signals_.stopProcess();
  // Continued: the terminal is the game's again. The size may have changed
  // while it was stopped, and the shell has written over the screen.
  const TerminalSignals::Events meanwhile = signals_.take();
  if (meanwhile.stopSignal != 0) throw Terminated{128 + meanwhile.stopSignal};
  takeOverTerminal();
  followTerminalSize();
  writer_.forget();
  redraw();
}

void TerminalHost::followTerminalSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row != 0 && size.ws_col != 0)
    size_ = {size.ws_row, size.ws_col};
  else
    size_ = {capabilities_.entryLines, capabilities_.entryColumns};
}

// One write a frame.
void TerminalHost::redraw() {
  if (shown_) writeToTerminal(writer_.update(lastScreen_, size_));
}

void TerminalHost::show(const Screen& screen) {
  lastScreen_ = screen;
  shown_ = true;
  redraw();
}

// Only the signals are watched, so that a key pressed meanwhile stays unread;
// a signal cuts the hold short and is dealt with at once.
void TerminalHost::linger(const Screen& screen, Time duration) {
  show(screen);
  pollfd wake{signals_.wakeFd(), POLLIN, 0};
  const timespec hold = timespecOf(duration);
  ppoll(&wake, 1, &hold, nullptr);
  handleSignals();
}

void TerminalHost::bell() { writeToTerminal(capabilities_.ringBell.empty() ? "\a" : capabilities_.ringBell); }

void TerminalHost::startTone(int hertz, Time duration) { speaker_->play(hertz, duration); }

void TerminalHost::stopTone() { speaker_->stop(); }
