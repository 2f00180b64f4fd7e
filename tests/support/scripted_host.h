#pragma once
// The machine of the tests: a virtual clock that moves only while the game
// waits, keys scripted to arrive at given moments or when the game asks for a
// line, and a record of what was shown (every screen, if asked), rung and
// sounded. A pause, a tone or a
// key pressed mid-pause is an exact and instant test.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.h"
#include "console/random_sequence.h"

// Thrown by waitKey when the game waits for a key with none left to come:
// the script has run out. Tests catch it to look at where the game stopped.
struct ScriptExhausted {};

struct LingerRecord {
  Time when;
  int cursorRow;  // where the move that lingered left the cursor
  Time duration;
};

struct ToneRecord {
  Time start;
  int hertz;
  Time duration;
};

class ScriptedHost final : public Host {
 public:
  explicit ScriptedHost(double secondsSinceMidnight = 0.0);

  // A key that arrives at `when` on the virtual clock, whatever the game is
  // doing then (typed ahead, during a pause, ...).
  void keyAt(Time when, Key key);
  // Keys the player types only when the game waits for them without a
  // deadline (readLine): they answer prompts, never end a pause.
  void press(Key key);
  void type(std::string_view bytes);     // each byte a character key
  void typeLine(std::string_view line);  // type(line), then Enter

  Time now() override { return now_; }
  std::optional<Key> waitKey(std::optional<Time> deadline) override;
  void show(const Screen& screen) override;
  void linger(const Screen& screen, Time duration) override {
    lingers_.push_back({now_, screen.cursorRow, duration});
  }
  void scrolling(const Screen& screen) override;
  void lineEdited(std::string_view text, int cursor, bool done) override {
    linesEdited_.push_back({std::string(text), cursor, done});
  }
  void bell() override { bells_.push_back(now_); }
  void startTone(int hertz, Time duration) override { tones_.push_back({now_, hertz, duration}); }
  void stopTone() override { ++toneStops_; }
  double secondsSinceMidnight() override { return secondsSinceMidnight_; }

  // What the game did.
  const Screen& lastShown() const { return lastShown_; }
  // Every screen shown from now on, and when: for tests that look back at the
  // screens shown during a pause. Off by default, as long games show many.
  struct ShownScreen {
    Time when;
    Screen screen;
  };
  void keepEveryScreen() { keepEveryScreen_ = true; }
  const std::vector<ShownScreen>& screensShown() const { return screensShown_; }
  int shows() const { return shows_; }
  // Every linger asked for. The virtual clock stands still through them, so
  // that it counts only the game's own waits (pauses, tones, keys): a
  // linger's hold is only there for the eye.
  const std::vector<LingerRecord>& lingers() const { return lingers_; }
  const std::vector<Time>& bells() const { return bells_; }
  const std::vector<ToneRecord>& tones() const { return tones_; }
  int toneStops() const { return toneStops_; }
  struct EditedLine {
    std::string text;
    int cursor;
    bool done;
    friend bool operator==(const EditedLine&, const EditedLine&) = default;
  };
  const std::vector<EditedLine>& linesEdited() const { return linesEdited_; }
  int waitingPromptedKeys() const { return static_cast<int>(prompted_.size()); }

  // Every row of the text window the host was shown, as lines in the order
  // they stood on the screen, trailing blanks trimmed: rows that scrolled up
  // between two shows are followed by their place in the history, and each
  // display-mode switch starts a new page. Rows that scroll off between two
  // shows are taken as they leave.
  std::vector<std::string> transcript() const;

 private:
  struct TimedKey {
    Time when;
    Key key;
  };
  Time now_{0};
  double secondsSinceMidnight_;
  std::vector<TimedKey> timed_;  // kept sorted by time
  std::deque<Key> prompted_;
  Screen lastShown_;
  bool keepEveryScreen_ = false;
  std::vector<ShownScreen> screensShown_;
  int shows_ = 0;
  std::vector<LingerRecord> lingers_;
  std::vector<Time> bells_;
  std::vector<EditedLine> linesEdited_;
  std::vector<ToneRecord> tones_;
  int toneStops_ = 0;
  std::vector<std::string>& pageOf(const Screen& screen);
  // transcript(): absolute row number (screen row + scrolls) -> text, per page.
  std::vector<std::vector<std::string>> pages_;
  std::uint64_t pageClears_ = 0;
  std::uint64_t pageScrollBase_ = 0;
};

// A random sequence that hands out given numbers, then `fallback` for ever.
class ScriptedRandom final : public RandomSequence {
 public:
  static constexpr double hit = 4.5 / 7.0;  // an escapade roll of 5
  static constexpr double miss = 0.0;       // an escapade roll of 1; the first random reply

  explicit ScriptedRandom(std::vector<double> draws = {}, double fallback = miss)
      : draws_(draws.begin(), draws.end()), fallback_(fallback) {}
  void seed(double secondsSinceMidnight) override {
    seededWith = secondsSinceMidnight;
    ++seeds;
  }
  double next() override {
    ++drawn;
    if (draws_.empty()) return fallback_;
    double value = draws_.front();
    draws_.pop_front();
    return value;
  }
  void push(double draw) { draws_.push_back(draw); }

  int seeds = 0;
  double seededWith = -1;
  int drawn = 0;

 private:
  std::deque<double> draws_;
  double fallback_;
};
