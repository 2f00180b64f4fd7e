#include "fuzz/support/game_driver.h"

#include "console/terminated.h"
#include "interpreter/commands.h"
#include "interpreter/turn_loop.h"
#include "state/resume_point.h"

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
  invariants_.emplace(state_);
  runLookPoint(state_, console_);
  broken_ = invariants_->check(state_);
}

void GameDriver::enter(std::string_view line) {
  if (entry_ == Entry::typed) {
    host_.typeLine(line);
    readCommand(state_, console_);
    return;
  }
  // The final prompt of the parents' return reads one more line.
  if (host_.waitingPromptedKeys() == 0) host_.press(Key::of(KeyKind::enter));
  state_.commandLine = upperCase(line);
}

GameDriver::Outcome GameDriver::play(std::string_view line) {
  try {
    enter(line);
    if (dispatchCommand(state_, console_) == ResumePoint::lookPoint) runLookPoint(state_, console_);
  } catch (const Terminated&) {
    broken_ = invariants_->checkFinal(state_);
    return Outcome::ended;
  } catch (const ScriptExhausted&) {
    // Typed entry leaves no key for the parents' return's final prompt: the game
    // waiting there has ended all the same. Waiting anywhere else is a fault.
    if (state_.escapadeCount != 7) broken_ = "the game waited for a key in the middle of a command";
    else broken_ = invariants_->checkFinal(state_);
    return Outcome::ended;
  }
  broken_ = invariants_->check(state_);
  return Outcome::playing;
}
