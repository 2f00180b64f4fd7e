#include "hosts/browser/announcer.h"

#include <algorithm>
#include <utility>

#include "hosts/shared/cp437/cp437.h"

namespace {

// A row worth saying holds a letter or a digit: rows of box-drawing lines
// (the banner), of dots or of dashes are pictures, not words.
bool sayable(const std::string& utf8) {
  const std::u32string codes = codePointsOf(utf8);
  return std::any_of(codes.begin(), codes.end(), [](char32_t code) {
    return (code >= U'0' && code <= U'9') || (code >= U'A' && code <= U'Z') ||
           (code >= U'a' && code <= U'z') || (code >= U'\u00C0' && code <= U'\u03C9');
  });
}

}  // namespace

Announcer::Announcer() : transcript_(cp437ToUtf8) {}

void Announcer::lineEdited(bool done) {
  if (done && reading_) news_.afterEnter = true;
  reading_ = !done;
}

void Announcer::see(const Screen& screen) {
  collect(transcript_.update(screen, false));
  // The row being typed on is the player's: the text field tells it, and
  // it is not told again when it settles.
  if (reading_) transcript_.typed(screen, {}, true);
}

void Announcer::seeLast(const Screen& screen) {
  reading_ = false;
  collect(transcript_.finish(screen));
}

Announcer::News Announcer::take() { return std::exchange(news_, News{}); }

// (Split by hand: a string stream would bring the whole of iostreams into
// the page's WebAssembly.)
void Announcer::collect(const std::string& settled) {
  for (std::size_t from = 0; from < settled.size();) {
    const std::size_t end = std::min(settled.find('\n', from), settled.size());
    // (The blanks that place a line on the screen say nothing.)
    const std::size_t text = std::min(settled.find_first_not_of(' ', from), end);
    std::string line = settled.substr(text, end - text);
    if (sayable(line)) news_.lines.push_back(std::move(line));
    from = end + 1;
  }
}
