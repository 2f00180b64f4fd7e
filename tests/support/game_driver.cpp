/*
 * Runs commands through the game's own dispatcher and look point and turns each way a command can
 * finish into an outcome plus an optional complaint. The constructor and play() both end by
 * checking the state against the previous one and then, only if that passed, the screen, so
 * broken_ holds the first fault found.
 */
#include "tests/support/game_driver.h"

#include "console/terminated.h"
#include "interpreter/command_line.h"
#include "interpreter/turn_loop.h"
#include "state/resume_point.h"
#include "words/upper_case.h"

namespace {

// The game's random sequence, answered by the caller.
class DrawnRandom final : public RandomSequence {
 public:
  explicit DrawnRandom(std::function<double()> draw) : draw_(std::move(draw)) {}
  void seed(double) override {}
  double next() override { return draw_(); }

 private:
  std::function<double()> draw_;
};

}  // namespace

GameDriver::GameDriver(Entry entry, std::function<double()> draw)
    : entry_(entry), console_(host_, std::make_unique<DrawnRandom>(std::move(draw))) {
  setUpGame(state_);
  // The baseline must be taken after setup and before the look point, which may already start an
  // escapade.
  invariants_.emplace(state_);
  runLookPoint(state_, console_);
  broken_ = invariants_->check(state_);
  if (!broken_ && host_.badScreen()) broken_ = *host_.badScreen();
}

void GameDriver::enter(std::string_view line) {
  if (entry_ == Entry::typed) {
    host_.typeLine(line);
    readCommand(state_, console_);
  } else {
    state_.commandLine = upperCase(line);
  }
  // The one line a command may still read: the parents' return's final prompt.
  host_.press(Key::of(KeyKind::enter));
}

GameDriver::Outcome GameDriver::play(std::string_view line) {
  Outcome outcome = Outcome::playing;
  try {
    enter(line);
    if (dispatchCommand(state_, console_) == ResumePoint::lookPoint) runLookPoint(state_, console_);
    // Removes the spare Enter if the command did not read it, or the next typed line would begin
    // with it.
    host_.dropKeys();
    broken_ = invariants_->check(state_);
  } catch (const Terminated&) {
    outcome = Outcome::ended;
    broken_ = invariants_->checkFinal(state_);
  } catch (const ScriptExhausted&) {
    outcome = Outcome::ended;
    broken_ = "the game waited for a key in the middle of a command";
  }
  if (!broken_ && host_.badScreen()) broken_ = *host_.badScreen();
  return outcome;
}
