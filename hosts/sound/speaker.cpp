#include "hosts/sound/speaker.h"

#include "hosts/sound/alsa_output.h"
#include "hosts/sound/device_speaker.h"

namespace {
class SilentSpeaker final : public Speaker {
 public:
  void play(int, std::chrono::microseconds) override {}
  void stop() override {}
};
}  // namespace

std::unique_ptr<Speaker> makeSpeaker() { return std::make_unique<DeviceSpeaker>(&sound::openAlsaDefault); }

std::unique_ptr<Speaker> makeSilentSpeaker() { return std::make_unique<SilentSpeaker>(); }
