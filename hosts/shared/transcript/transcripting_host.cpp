/*
 * Wraps another host and keeps a copy of the latest screen, from which each wait or scroll sends
 * newly settled lines to the writer before the wrapped host gets the call.
 */
#include "hosts/shared/transcript/transcripting_host.h"

#include <utility>

TranscriptingHost::TranscriptingHost(std::unique_ptr<Host> host, PlainTranscript::Encoder encode,
                                     Writer write)
    : host_(std::move(host)), write_(std::move(write)), transcript_(std::move(encode)) {}

TranscriptingHost::~TranscriptingHost() {
  // The last screen's lines first: the host may still be showing it.
  write_(transcript_.finish(lastScreen_));
}

std::optional<Key> TranscriptingHost::waitKey(std::optional<Time> deadline) {
  tell();
  return host_->waitKey(deadline);
}

Host::KeyPress TranscriptingHost::waitKeyPress(Time deadline) {
  tell();
  return host_->waitKeyPress(deadline);
}

void TranscriptingHost::show(const Screen& screen) {
  // Only stored: its rows are told at the next wait or scroll.
  lastScreen_ = screen;
  host_->show(screen);
}

void TranscriptingHost::scrolling(const Screen& screen) {
  // Must come before tell(), which reads lastScreen_.
  lastScreen_ = screen;
  tell();
  host_->scrolling(screen);
}

void TranscriptingHost::tell() { write_(transcript_.update(lastScreen_, false)); }
