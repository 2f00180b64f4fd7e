#pragma once
// Any host, with the plain stream's lines kept beside it: what a game on the
// plain stream would print (the game's text and the lines typed, in UTF-8)
// goes to `write` as it settles, whatever the host shows. A typed line comes
// out with its row, once the row has settled; every wait tells what settled
// before it, so that the text of a turn is written when the next prompt
// waits. Everything else is the host's own.

#include <functional>
#include <memory>
#include <string_view>

#include "console/host.h"
#include "hosts/shared/transcript/plain_transcript.h"

class TranscriptingHost final : public Host {
 public:
  using Writer = std::function<void(std::string_view)>;
  // `encode`: the stream's characters for a row's code page 437 bytes.
  TranscriptingHost(std::unique_ptr<Host> host, PlainTranscript::Encoder encode, Writer write);
  ~TranscriptingHost() override;
  TranscriptingHost(const TranscriptingHost&) = delete;
  TranscriptingHost& operator=(const TranscriptingHost&) = delete;

  Time now() override { return host_->now(); }
  std::optional<Key> waitKey(std::optional<Time> deadline) override;
  KeyPress waitKeyPress(Time deadline) override;
  void show(const Screen& screen) override;
  void linger(const Screen& screen, Time duration) override { host_->linger(screen, duration); }
  void scrolling(const Screen& screen) override;
  void lineEdited(std::string_view text, int cursor, bool done) override {
    host_->lineEdited(text, cursor, done);
  }
  void bell() override { host_->bell(); }
  void startTone(int hertz, Time duration) override { host_->startTone(hertz, duration); }
  void stopTone() override { host_->stopTone(); }
  double secondsSinceMidnight() override { return host_->secondsSinceMidnight(); }

 private:
  void tell();

  std::unique_ptr<Host> host_;
  Writer write_;
  PlainTranscript transcript_;
  Screen lastScreen_;
};
