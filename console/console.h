#pragma once
// The game's only way to the machine: the PC screen's rules (grid, text
// window, cursor, colours, line ends and scrolling), the keyboard buffer and
// the line editor, pauses and tones timed in clock ticks, the bell, the random
// sequence and the end of the program. Everything here is plain C++ over the
// Host seam, so tests drive it with scripted keys and a virtual clock.
//
// Waits: only readLine, pause, tone and beep wait, each in the host's waitKey
// (never by spinning); the screen is shown to the host before every wait.
// Every operation that takes keys from the host (readLine, pollKey,
// discardKeys, pause, and tone and beep while they wait) ends the program
// when Ctrl+C is among them: the keys are dropped, "*Break*" is printed on a
// line of its own and Terminated is thrown.
// Any operation that reaches the host may also throw Terminated when the host
// does (its terminal has gone, or a signal asks the program to stop).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/clock.h"
#include "console/host.h"
#include "console/key.h"
#include "console/keyboard_buffer.h"
#include "console/line_editor.h"
#include "console/pc_colour.h"
#include "console/random_sequence.h"
#include "console/screen.h"
#include "console/text_screen.h"
#include "console/tone_clock.h"

class Console {
 public:
  explicit Console(Host& host, std::unique_ptr<RandomSequence> random = makeClockSeededRandom());
  // The keyboard buffer holds on to this Console's screen and break.
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Clears the screen to black, puts the cursor at row 1, column 1 and sets
  // the mode's width (40 columns in fourColour, else 80) and default colour
  // (light grey). Selecting the mode already in force changes nothing, except
  // the first time, since until then the screen is whatever the machine left.
  void setDisplayMode(DisplayMode mode);

  // A PC colour number 0..15; others are ignored. In the text mode it colours
  // the characters written from now on; in fourColour it is the background of
  // the whole screen at once; twoColour has no colour to set.
  void setColour(int colour);

  // Row 1..25 and column 1..width; values outside are held to the grid. The
  // first form keeps the column. Takes no key. In the four-colour mode a move
  // to a row above the one the last move left the cursor on shows the screen
  // and holds it a clock tick (Host::linger): the title lines climb that way
  // with no wait of their own, and the PC drew each row slowly enough to see.
  void moveCursor(int row);
  void moveCursor(int row, int column);

  // Code page 437 bytes written at the cursor, wrapping at the right edge
  // and scrolling the text window (rows 1..textWindowBottom) when a wrap
  // passes its bottom. The cursor stays right after the last byte (possibly
  // past the edge). Never waits.
  void printText(std::string_view text);

  // printText, then a line end: column 1 of the next row, or on the window's
  // bottom row (and on row 25) the window scrolls and the cursor ends at the
  // start of its bottom row. Never waits.
  void printLine(std::string_view text = {});

  // Waits for the player to type a line and press Enter; keys already in the
  // buffer count as typed at once. The line is echoed from the cursor in the
  // current colour and edited by the line editor's keys; a character that
  // would make it longer than maxLineLength rings the bell and is refused.
  // Returns the bytes as typed (0..maxLineLength, without the Enter) after a
  // line end made from the row the cursor stands on. Ctrl+C ends the program.
  std::string readLine();

  // The oldest waiting key's text (a character key's byte; for any other key
  // a text no character key gives), or the empty text when no key waits.
  // Takes first whatever keys the host already holds; never waits.
  std::string pollKey();

  // Drops up to `count` waiting keys, as `count` pollKey calls; never waits.
  void discardKeys(int count);

  // Waits `seconds` (whole seconds, counted in whole clock ticks: 2 s are 36
  // ticks) or until the first key pressed after the call began, whichever
  // comes first. Keys already waiting do not end it; the key that ends it is
  // not taken (Host::waitKeyPress says where it stays).
  void pause(int seconds);

  // Sounds `hertz` for `ticks` clock ticks (fractions allowed). A tone still
  // sounding is waited for first, so tones in a row play back to back; then
  // the new one starts and the call returns at once, while it sounds.
  void tone(int hertz, double ticks);

  // Waits for a tone still sounding to end, then rings the host's bell.
  void beep();

  // The next number of the random sequence, in [0, 1). Never waits.
  double randomUnit();

  // Seeds the random sequence from the host's time of day.
  void seedFromClock();

  // Stops any tone, hides the cursor, shows the screen as it stands (it stays
  // standing) and throws Terminated with status 0. Never returns.
  [[noreturn]] void terminate();

  const Screen& screen() const { return screen_; }

 private:
  void lineEnd();  // a line end, telling the host first when it scrolls
  void lingerOnClimb();
  [[noreturn]] void breakOut();
  void waitForSilence();
  std::uint8_t drawColour() const;

  Host& host_;
  std::unique_ptr<RandomSequence> random_;
  Screen screen_;
  KeyboardBuffer keyboard_;
  ToneClock tones_;
  int textColour_ = PcColour::lightGrey;
  bool modeChosen_ = false;
  int lastMoveRow_ = 0;  // the cursor's row after the last moveCursor, 0 before the first
  // While a line is typed: where its end stands, for a break to follow it.
  std::optional<CellPlace> lineEnd_;
};
