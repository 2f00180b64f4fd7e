/*
 * Prints the screen's settled rows and answers waits without a deadline with keys from input
 * lines, reading a new line only when no keys are left.
 */
#include "hosts/stream/plain_stream_host.h"

#include <thread>

#include "hosts/shared/cp437/cp437.h"

PlainStreamHost::PlainStreamHost(std::istream& in, std::ostream& out, bool utf8, bool terminalEchoes)
    : typed_(in, utf8),
      out_(out),
      terminalEchoes_(terminalEchoes),
      transcript_(utf8 ? PlainTranscript::Encoder(cp437ToUtf8) : PlainTranscript::Encoder(cp437ToAscii)) {}

PlainStreamHost::~PlainStreamHost() {
  out_ << transcript_.finish(lastScreen_);
  out_.flush();
}

std::optional<Key> PlainStreamHost::waitKey(std::optional<Time> deadline) {
  if (deadline) {
    tell(false);
    const Time left = *deadline - now();
    // A deadline already past leaves nothing to sleep.
    if (left > Time::zero()) std::this_thread::sleep_for(left);
    return std::nullopt;
  }
  // The prompt is written and flushed before readLine() can block; keys still queued mean no line
  // is awaited.
  tell(typed_.empty());
  if (typed_.empty()) {
    out_ << transcript_.typed(lastScreen_, typed_.readLine(), terminalEchoes_);
    out_.flush();
  }
  return typed_.take();
}

void PlainStreamHost::tell(bool awaitingLine) {
  out_ << transcript_.update(lastScreen_, awaitingLine);
  out_.flush();
}
