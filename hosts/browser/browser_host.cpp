#include "hosts/browser/browser_host.h"

#include <emscripten.h>

#include <chrono>
#include <cmath>

#include "console/clock.h"
#include "hosts/browser/key_code.h"
#include "hosts/browser/page_calls.h"
#include "hosts/browser/row_markup.h"
#include "hosts/shared/cp437/cp437.h"

namespace {

double millisecondsOf(Time time) { return std::chrono::duration<double, std::milli>(time).count(); }

}  // namespace

BrowserHost::~BrowserHost() {
  page::stopTone();
  // The game has ended: its last lines are told, wherever the cursor stands.
  announcer_.seeLast(lastShown_);
  announce();
  page::setLine("", 0);
}

// The page's own clocks, not the C++ library's, whose error reports would
// bring printf's formatting into the module: performance.now() for the
// steady time, the local time of day from a Date.
EM_JS(double, js_secondsSinceMidnight, (), {
  const now = new Date();
  return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() + now.getMilliseconds() / 1000;
});

BrowserHost::BrowserHost() : startMilliseconds_(emscripten_get_now()) {}

Time BrowserHost::now() { return Time(std::llround((emscripten_get_now() - startMilliseconds_) * 1000.0)); }

double BrowserHost::secondsSinceMidnight() { return js_secondsSinceMidnight(); }

std::optional<Key> BrowserHost::waitKey(std::optional<Time> deadline) {
  while (true) {
    // A key already waiting wins even over a deadline that has passed. After each wait the loop
    // checks both again, so a wait that ends without a key is harmless; -1 stands for no deadline.
    if (const int taken = page::takeKey(); taken >= 0) return keyOfCode(taken);
    const Time current = now();
    if (deadline && current >= *deadline) return std::nullopt;
    page::waitForKey(deadline ? millisecondsOf(*deadline - current) : -1.0);
  }
}

void BrowserHost::show(const Screen& screen) {
  draw(screen);
  // lineEdited only stores the line, so an edit reaches the page's text field here, at the next
  // show.
  if (shownLine_ != line_ || shownLineCursor_ != lineCursor_) {
    page::setLine(line_.c_str(), lineCursor_);
    shownLine_ = line_;
    shownLineCursor_ = lineCursor_;
  }
  announcer_.see(screen);
  announce();
  lastShown_ = screen;
}

void BrowserHost::lineEdited(std::string_view text, int cursor, bool done) {
  line_ = done ? std::string() : cp437ToUtf8(text);
  lineCursor_ = done ? 0 : cursor;
  announcer_.lineEdited(done);
}

void BrowserHost::announce() {
  const Announcer::News news = announcer_.take();
  // An Enter with no new lines is still passed on, because the page must learn that the previous
  // answer is done with.
  if (!news.afterEnter && news.lines.empty()) return;
  std::string lines;
  for (const std::string& line : news.lines) lines += line + '\n';
  page::announce(news.afterEnter, lines.c_str());
}

void BrowserHost::draw(const Screen& screen) {
  for (int row = 1; row <= Screen::rows; ++row) {
    std::string markup = rowMarkup(screen, row);
    std::optional<std::string>& shown = shownRows_[static_cast<std::size_t>(row - 1)];
    // An empty optional never equals a string, so a row not yet sent is drawn even if its markup
    // is empty.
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

// A page is drawn only while the game waits: the hold lets it draw the rows
// just shown (the screen reader is told only what settles at the waits).
// Keys pressed meanwhile stay with the page.
void BrowserHost::linger(const Screen& screen, Time duration) {
  draw(screen);
  page::linger(millisecondsOf(duration));
}

void BrowserHost::bell() { page::bell(); }

void BrowserHost::startTone(int hertz, Time duration) {
  page::startTone(hertz, std::chrono::duration<double>(duration).count());
}

void BrowserHost::stopTone() { page::stopTone(); }

void waitForThePlayer() { page::waitForStart(); }

void waitForPlayAgain() { page::waitForPlayAgain(); }
