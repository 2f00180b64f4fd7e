#pragma once
// A host with no bell and no speaker: its machine makes no sound, so the
// tones the Console times pass in silence.

#include "console/host.h"

class SilentHost : public Host {
 public:
  void bell() override {}
  void startTone(int, Time) override {}
  void stopTone() override {}
};
