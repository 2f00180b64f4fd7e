// The Console's screen output, random sequence and the way out. The keyboard
// and the line editor live in console_input.cpp, pauses and tones in
// console_timing.cpp; the keyboard buffer and the tone clock are members of
// their own (keyboard_buffer.h, tone_clock.h).

#include "console/console.h"

#include <algorithm>
#include <utility>

#include "console/terminated.h"
#include "console/text_screen.h"

namespace {
constexpr int defaultTextColour = PcColour::lightGrey;
}  // namespace

Console::Console(Host& host, std::unique_ptr<RandomSequence> random)
    : host_(host), random_(std::move(random)), keyboard_(host, screen_, [this] { breakOut(); }) {}

// Selecting the mode already in force changes nothing; the first switch always
// clears, since until then the screen is whatever the machine left.
void Console::setDisplayMode(DisplayMode mode) {
  if (modeChosen_ && mode == screen_.mode) return;
  modeChosen_ = true;
  switchDisplayMode(screen_, mode);
  textColour_ = defaultTextColour;
}

void Console::setColour(int colour) {
  if (colour < 0 || colour >= pcColourCount) return;
  switch (screen_.mode) {
    case DisplayMode::text: textColour_ = colour; break;
    case DisplayMode::fourColour: screen_.background = static_cast<std::uint8_t>(colour); break;
    case DisplayMode::twoColour: break;  // black and white only
  }
}

void Console::moveCursor(int row) {
  placeCursor(screen_, row, screen_.cursorColumn);
  lingerOnClimb();
}

void Console::moveCursor(int row, int column) {
  placeCursor(screen_, row, std::min(column, screen_.width));
  lingerOnClimb();
}

// Only a climb lingers: the title line's eraser, a row below it, follows
// at once, and so does the first move of all (from row 0).
void Console::lingerOnClimb() {
  const bool climbing = screen_.mode == DisplayMode::fourColour && screen_.cursorRow < lastMoveRow_;
  lastMoveRow_ = screen_.cursorRow;
  if (climbing) host_.linger(screen_, clockTick);
}

void Console::printText(std::string_view text) {
  const std::uint8_t colour = drawColour();
  for (char byte : text) {
    if (screen_.cursorColumn > screen_.width) lineEnd();
    writeCharacter(screen_, static_cast<std::uint8_t>(byte), colour);
  }
}

void Console::printLine(std::string_view text) {
  printText(text);
  lineEnd();
}

void Console::lineEnd() {
  if (lineEndScrolls(screen_)) host_.scrolling(screen_);
  makeLineEnd(screen_);
}

std::uint8_t Console::drawColour() const {
  return strokeColour(screen_.mode, static_cast<std::uint8_t>(textColour_));
}

double Console::randomUnit() { return random_->next(); }

void Console::seedFromClock() { random_->seed(host_.secondsSinceMidnight()); }

void Console::terminate() {
  host_.stopTone();
  tones_.silence(host_.now());
  screen_.cursorVisible = false;
  host_.show(screen_);
  throw Terminated{0};
}

// Ctrl+C: the player leaves. Whatever was typed ahead is dropped and the break
// is printed on a line of its own, after the line being typed if there is one.
void Console::breakOut() {
  keyboard_.clear();
  if (lineEnd_) {
    placeCursor(screen_, *lineEnd_);
    host_.lineEdited({}, 0, true);  // the line typed so far is given up
  }
  lineEnd_.reset();
  if (screen_.cursorColumn != 1) lineEnd();
  printLine("*Break*");
  terminate();
}
