#pragma once
// The game without a terminal: standard input and output are a pipe, a file,
// or a terminal that terminfo does not know. No escape sequences: the screen
// comes out as lines of text as it settles (see PlainTranscript), and lines
// read from the input are the player's answers (see TypedLines), handed over
// only when the game waits for a line. Timed waits (pauses, tones) just let
// their time pass, so nothing read is mistaken for a key pressed to cut a
// pause short.

#include <istream>
#include <ostream>

#include "console/host_clock.h"
#include "console/silent_host.h"
#include "hosts/shared/line_input/typed_lines.h"
#include "hosts/shared/transcript/plain_transcript.h"

class PlainStreamHost final : public SilentHost {
 public:
  // `utf8`: the streams carry UTF-8; otherwise ASCII (look-alikes out).
  // `terminalEchoes`: input and output are one terminal in its ordinary
  // mode, which shows the lines typed itself.
  PlainStreamHost(std::istream& in, std::ostream& out, bool utf8, bool terminalEchoes);
  ~PlainStreamHost() override;
  PlainStreamHost(const PlainStreamHost&) = delete;
  PlainStreamHost& operator=(const PlainStreamHost&) = delete;

  Time now() override { return clock_.now(); }
  std::optional<Key> waitKey(std::optional<Time> deadline) override;
  void show(const Screen& screen) override { lastScreen_ = screen; }
  // The settled rows are told before the top one scrolls away unseen.
  void scrolling(const Screen& screen) override {
    lastScreen_ = screen;
    tell(false);
  }
  double secondsSinceMidnight() override { return localSecondsSinceMidnight(); }

 private:
  void tell(bool awaitingLine);

  TypedLines typed_;
  std::ostream& out_;
  bool terminalEchoes_;
  PlainTranscript transcript_;
  Screen lastScreen_;
  HostClock clock_;
};
