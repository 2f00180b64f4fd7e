/*
 * Supplies a speaker that makes no sound: playing and stopping return at once.
 */
#include "console/sound/speaker.h"

namespace {
class SilentSpeaker final : public Speaker {
 public:
  void play(int, std::chrono::microseconds) override {}
  void stop() override {}
};
}  // namespace

std::unique_ptr<Speaker> makeSpeaker() { return std::make_unique<SilentSpeaker>(); }
