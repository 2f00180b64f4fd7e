#pragma once
// The game in a web page, compiled to WebAssembly. The game keeps its own
// thread of control: Asyncify suspends it in waitKey until a key event or a
// timer at the deadline settles a promise, so an idle page runs no code at
// all. show rewrites only the page rows whose text or colours changed.

#include <array>
#include <optional>
#include <string>

#include "console/host.h"
#include "console/host_clock.h"
#include "hosts/browser/page_look.h"

class BrowserHost final : public Host {
 public:
  BrowserHost() = default;
  ~BrowserHost() override;  // silences the speaker
  BrowserHost(const BrowserHost&) = delete;
  BrowserHost& operator=(const BrowserHost&) = delete;

  Time now() override { return clock_.now(); }
  std::optional<Key> waitKey(std::optional<Time> deadline) override;
  void show(const Screen& screen) override;
  void linger(const Screen& screen, Time duration) override;
  void bell() override;
  void startTone(int hertz, Time duration) override;
  void stopTone() override;
  double secondsSinceMidnight() override { return localSecondsSinceMidnight(); }

 private:
  std::array<std::optional<std::string>, Screen::rows> shownRows_;  // markup the page holds
  std::optional<PageLook> shownLook_;
  HostClock clock_;
};

// The start screen: returns once the player has pressed a key, clicked or
// tapped (which also lets the page make sound). That key is not typed.
void waitForThePlayer();

// After an ending: the last screen stays; returns when the player asks to
// play again.
void waitForPlayAgain();
