#pragma once
// The tests' machine with a memory: every screen shown, and when. The
// scripted host keeps only the last one; the opening's tests look back at the
// screens shown during its pauses.

#include <vector>

#include "console/host.h"
#include "tests/support/scripted_host.h"

class RecordingHost final : public Host {
 public:
  struct Shown {
    Time when;
    Screen screen;
  };

  explicit RecordingHost(ScriptedHost& inner) : inner_(inner) {}

  Time now() override { return inner_.now(); }
  std::optional<Key> waitKey(std::optional<Time> deadline) override { return inner_.waitKey(deadline); }
  void show(const Screen& screen) override {
    shown.push_back({inner_.now(), screen});
    inner_.show(screen);
  }
  void showStep(const Screen& screen) override { inner_.showStep(screen); }
  void bell() override { inner_.bell(); }
  void startTone(int hertz, Time duration) override { inner_.startTone(hertz, duration); }
  void stopTone() override { inner_.stopTone(); }
  double secondsSinceMidnight() override { return inner_.secondsSinceMidnight(); }

  std::vector<Shown> shown;

 private:
  ScriptedHost& inner_;
};
