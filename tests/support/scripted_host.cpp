#include "tests/support/scripted_host.h"

#include <algorithm>

#include "console/text_screen.h"
#include "tests/support/text_rows.h"

ScriptedHost::ScriptedHost(double secondsSinceMidnight) : secondsSinceMidnight_(secondsSinceMidnight) {}

void ScriptedHost::keyAt(Time when, Key key) {
  // Keys due at the same moment arrive in the order they were scripted.
  const auto later = std::upper_bound(timed_.begin(), timed_.end(), when,
                                      [](Time moment, const TimedKey& timed) { return moment < timed.when; });
  timed_.insert(later, TimedKey{when, key});
}

void ScriptedHost::press(Key key) { prompted_.push_back(key); }

void ScriptedHost::type(std::string_view bytes) {
  for (char byte : bytes) press(Key::character(static_cast<std::uint8_t>(byte)));
}

void ScriptedHost::typeLine(std::string_view line) {
  type(line);
  press(Key::of(KeyKind::enter));
}

// The clock moves only here: to the moment of the key that arrives, or to the
// deadline. Prompted keys come only to a wait without a deadline, after any
// timed key that has already arrived and before any still to come.
std::optional<Key> ScriptedHost::waitKey(std::optional<Time> deadline) {
  const bool timedKeyDue = !timed_.empty() && timed_.front().when <= now_;
  if (!deadline && !timedKeyDue && !prompted_.empty()) {
    const Key key = prompted_.front();
    prompted_.pop_front();
    return key;
  }
  if (!timed_.empty() && (!deadline || timed_.front().when <= *deadline)) {
    const TimedKey timed = timed_.front();
    timed_.erase(timed_.begin());
    now_ = std::max(now_, timed.when);
    return timed.key;
  }
  if (!deadline) throw ScriptExhausted{};
  now_ = std::max(now_, *deadline);
  return std::nullopt;
}

namespace {

bool isBlank(const std::string& line) { return line.empty(); }

}  // namespace

// Each row of the text window goes to its line of the page: its screen row
// plus the rows scrolled since the page began.
constexpr int windowRows = textWindowBottom;

void ScriptedHost::show(const Screen& screen) {
  lastShown_ = screen;
  ++shows_;
  if (keepEveryScreen_) screensShown_.push_back({now_, screen});
  std::vector<std::string>& page = pageOf(screen);
  const std::size_t firstLine = screen.scrolls - pageScrollBase_;
  std::size_t line = firstLine;
  for (int row = 1; row <= windowRows; ++row) page[line++] = trimmed(screen.rowText(row));
}

// Only the top row is about to be lost; the others are still there to show.
void ScriptedHost::scrolling(const Screen& screen) {
  std::vector<std::string>& page = pageOf(screen);
  page[screen.scrolls - pageScrollBase_] = trimmed(screen.rowText(1));
}

std::vector<std::string>& ScriptedHost::pageOf(const Screen& screen) {
  if (pages_.empty() || screen.clears != pageClears_) {
    pages_.emplace_back();
    pageClears_ = screen.clears;
    pageScrollBase_ = screen.scrolls;
  }
  std::vector<std::string>& page = pages_.back();
  page.resize(std::max(page.size(), screen.scrolls - pageScrollBase_ + windowRows));
  return page;
}

std::vector<std::string> ScriptedHost::transcript() const {
  std::vector<std::string> lines;
  for (const std::vector<std::string>& page : pages_) {
    const auto first = std::find_if_not(page.begin(), page.end(), isBlank);
    const auto last = std::find_if_not(page.rbegin(), page.rend(), isBlank).base();
    if (first < last) lines.insert(lines.end(), first, last);
  }
  return lines;
}
