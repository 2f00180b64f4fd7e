#pragma once
// The game on a real terminal: raw keys parsed by the key parser (terminfo's
// key strings and the common forms), the PC screen written by the screen
// writer from terminfo's capabilities, and the life of a terminal program
// (resizes, Ctrl+Z, signals, a terminal that goes away). It reads the
// terminal only when the game takes a key, and no further than that key, so that
// what the game never took stays for the shell. Whatever way the game ends, the
// terminal gets its modes back, keeps the game's last screen with the
// shell's prompt below it, and keeps its unread input.

#include <termios.h>

#include <memory>

#include "console/host.h"
#include "console/host_clock.h"
#include "hosts/shared/sound/alsa_speaker.h"
#include "hosts/terminal/key_parser.h"
#include "hosts/terminal/screen_writer.h"
#include "hosts/terminal/terminal_signals.h"

class TerminalHost final : public Host {
 public:
  // Takes over the terminal on standard input and output, whose terminfo
  // entry setupterm has loaded; throws std::runtime_error when the entry
  // cannot address the cursor.
  TerminalHost();
  ~TerminalHost() override;
  TerminalHost(const TerminalHost&) = delete;
  TerminalHost& operator=(const TerminalHost&) = delete;

  Time now() override { return clock_.now(); }
  std::optional<Key> waitKey(std::optional<Time> deadline) override;
  KeyPress waitKeyPress(Time deadline) override;
  void show(const Screen& screen) override;
  void linger(const Screen& screen, Time duration) override;
  void bell() override;
  void startTone(int hertz, Time duration) override;
  void stopTone() override;
  double secondsSinceMidnight() override { return localSecondsSinceMidnight(); }

 private:
  enum class Woken : std::uint8_t { input, signal, time };

  std::optional<Key> takeParsedKey();
  void readInput();
  Woken waitForInput(std::optional<Time> timeout);
  void handleSignals();
  void suspend();
  void takeOverTerminal();
  void giveBackTerminal();
  void followTerminalSize();
  void redraw();

  TerminalSignals signals_;
  TerminalCapabilities capabilities_;
  ScreenWriter writer_;
  KeyParser parser_;
  std::unique_ptr<Speaker> speaker_;
  termios shellModes_{};
  bool ours_ = false;  // the terminal is in the game's modes
  TerminalSize size_;
  HostClock clock_;
  Time sequenceSince_{0};  // when the sequence the parser waits on began
  Screen lastScreen_;
  bool shown_ = false;
};
