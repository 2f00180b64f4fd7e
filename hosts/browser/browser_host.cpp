#include "hosts/browser/browser_host.h"

#include <chrono>

#include "console/clock.h"
#include "hosts/browser/key_code.h"
#include "hosts/browser/page_calls.h"
#include "hosts/browser/row_markup.h"

namespace {

constexpr double glideStepMs = 1000.0 / ticksPerSecond;  // one clock tick

double millisecondsOf(Time time) { return std::chrono::duration<double, std::milli>(time).count(); }

}  // namespace

BrowserHost::~BrowserHost() { page::stopTone(); }

std::optional<Key> BrowserHost::waitKey(std::optional<Time> deadline) {
  while (true) {
    if (const int taken = page::takeKey(); taken >= 0) return keyOfCode(taken);
    const Time current = now();
    if (deadline && current >= *deadline) return std::nullopt;
    page::waitForKey(deadline ? millisecondsOf(*deadline - current) : -1.0);
  }
}

void BrowserHost::show(const Screen& screen) {
  for (int row = 1; row <= Screen::rows; ++row) {
    std::string markup = rowMarkup(screen, row);
    std::optional<std::string>& shown = shownRows_[static_cast<std::size_t>(row - 1)];
    if (shown == markup) continue;
    page::setRow(row, markup.c_str());
    shown = std::move(markup);
  }
  const PageLook look = pageLookOf(screen);
  if (shownLook_ == look) return;
  page::setLook(look.columns, look.background, look.cursorShown, look.cursorColour, look.cursorRow,
                look.cursorColumn, look.insert);
  shownLook_ = look;
}

void BrowserHost::showStep(const Screen& screen) {
  // The opening's title lines climb a row at a time with no wait of their
  // own, and a page is drawn only when the game waits: show each row they
  // reach and linger a tick on it, so that the climb can be seen.
  const bool climbing =
      screen.mode == DisplayMode::fourColour && lastStepRow_ != 0 && screen.cursorRow < lastStepRow_;
  lastStepRow_ = screen.cursorRow;
  if (!climbing) return;
  show(screen);
  page::linger(glideStepMs);
}

void BrowserHost::bell() { page::bell(); }

void BrowserHost::startTone(int hertz, Time duration) {
  page::startTone(hertz, std::chrono::duration<double>(duration).count());
}

void BrowserHost::stopTone() { page::stopTone(); }

void waitForThePlayer() { page::waitForStart(); }

void waitForPlayAgain() { page::waitForPlayAgain(); }
