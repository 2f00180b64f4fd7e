#pragma once
// The game in a web page, compiled to WebAssembly. The game keeps its own
// thread of control: Asyncify suspends it in waitKey until a key event or a
// timer at the deadline settles a promise, so an idle page runs no code at
// all. show rewrites only the page rows whose text or colours changed, keeps
// the page's text field holding the line being typed, and hands the lines
// that settled to the page's live region for screen readers.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "console/host.h"
#include "hosts/browser/announcer.h"
#include "hosts/browser/page_look.h"

class BrowserHost final : public Host {
 public:
  BrowserHost();
  ~BrowserHost() override;  // silences the speaker
  BrowserHost(const BrowserHost&) = delete;
  BrowserHost& operator=(const BrowserHost&) = delete;

  Time now() override;
  std::optional<Key> waitKey(std::optional<Time> deadline) override;
  void show(const Screen& screen) override;
  void linger(const Screen& screen, Time duration) override;
  void scrolling(const Screen& screen) override { announcer_.see(screen); }
  void lineEdited(std::string_view text, int cursor, bool done) override;
  void bell() override;
  void startTone(int hertz, Time duration) override;
  void stopTone() override;
  double secondsSinceMidnight() override;

 private:
  void draw(const Screen& screen);
  void announce();

  std::array<std::optional<std::string>, Screen::rows> shownRows_;  // markup the page holds
  std::optional<PageLook> shownLook_;
  double startMilliseconds_;  // the page's clock when the host began
  Announcer announcer_;
  Screen lastShown_;  // for what the end of the game still has to tell
  std::string line_;  // the line being typed, UTF-8, and its cursor
  int lineCursor_ = 0;
  std::optional<std::string> shownLine_;  // as the page's field holds it
  int shownLineCursor_ = 0;
};

// The start screen: returns once the player has pressed a key, clicked or
// tapped (which also lets the page make sound). That key is not typed.
void waitForThePlayer();

// After an ending: the last screen stays; returns when the player asks to
// play again.
void waitForPlayAgain();
