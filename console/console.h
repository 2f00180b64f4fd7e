#pragma once
// The game's only way to the machine: the PC screen's rules (grid, text
// window, cursor, colours, line ends and scrolling), the keyboard buffer and
// the line editor, pauses and tones timed in clock ticks, the bell, the random
// sequence and the end of the program. Everything here is plain C++ over the
// Host seam, so tests drive it with scripted keys and a virtual clock.
//
// (The public operations below are the ones the game calls; their behaviour
// is the PC's, described where each is implemented.)

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/host.h"
#include "console/key.h"
#include "console/random_sequence.h"
#include "console/screen.h"
#include "console/text_screen.h"

// A clock tick: 1/18.2 s, the unit of tone durations and the grain of pauses.
inline constexpr double ticksPerSecond = 18.2;
inline constexpr int maxLineLength = 255;

class Console {
 public:
  explicit Console(Host& host, std::unique_ptr<RandomSequence> random = makeClockSeededRandom());

  void setDisplayMode(DisplayMode mode);
  void setColour(int colour);
  void moveCursor(int row);  // keeps the column
  void moveCursor(int row, int column);
  void printText(std::string_view text);
  void printLine(std::string_view text = {});

  std::string readLine();  // 0..255 characters, as typed
  std::string pollKey();   // one key's text, or empty; never waits
  void discardKeys(int count);
  void pause(int seconds);
  void tone(int hertz, double ticks);
  void beep();

  double randomUnit();
  void seedFromClock();
  [[noreturn]] void terminate();

  const Screen& screen() const { return screen_; }

 private:
  void lineEnd();  // a line end, telling the host first when it scrolls
  void takeArrivedKeys();
  std::optional<Key> waitForKey(std::optional<Time> deadline);
  void receive(Key key);
  [[noreturn]] void breakOut();
  void waitForSilence();
  std::uint8_t drawColour() const;

  Host& host_;
  std::unique_ptr<RandomSequence> random_;
  Screen screen_;
  std::deque<Key> keyboard_;
  int textColour_ = 7;
  bool modeChosen_ = false;
  // Tones played back to back are timed from the start of their run, so that
  // the rounding of each one to the clock's grain does not add up.
  Time toneRunStart_{0};
  double toneRunTicks_ = 0;
  Time toneEnd_{0};
  // While a line is typed: where its end stands, for a break to follow it.
  std::optional<CellPlace> lineEnd_;
};
