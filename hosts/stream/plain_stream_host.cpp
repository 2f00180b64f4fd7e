/*
 * Keeps the latest screen and writes its settled text at each wait or scroll, while input lines
 * become a queue of keys. An untimed wait reads a line only when that queue is empty, then hands
 * out one key. Timed waits leave the queue alone and return no key.
 */
#include "hosts/stream/plain_stream_host.h"

#include <optional>
#include <string>
#include <thread>

#include "console/line_editor.h"
#include "console/terminated.h"
#include "hosts/shared/cp437/cp437.h"
#include "hosts/stream/line_keys.h"

PlainStreamHost::PlainStreamHost(std::istream& in, std::ostream& out, bool utf8, bool terminalEchoes)
    : lines_(in),
      out_(out),
      utf8_(utf8),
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
    if (left > Time::zero()) std::this_thread::sleep_for(left);
    return std::nullopt;
  }
  tell(typed_.empty());
  if (typed_.empty()) readAnswer();
  const Key key = typed_.front();
  typed_.pop_front();
  return key;
}

void PlainStreamHost::tell(bool awaitingLine) {
  out_ << transcript_.update(lastScreen_, awaitingLine);
  out_.flush();
}

void PlainStreamHost::readAnswer() {
  const std::optional<std::string> line = lines_.next();
  if (!line) throw Terminated{0};
  // The game's own line editor says how the line will stand on the screen.
  LineState echo;
  for (const Key& key : keysOfLine(*line, utf8_)) {
    typed_.push_back(key);
    echo = editLine(std::move(echo), key).line;
  }
  // Queued even for an empty line, so waitKey always finds a front key after readAnswer returns.
  typed_.push_back(Key::of(KeyKind::enter));
  // waitKey has just told the screen with the prompt, so the echo lands behind it.
  out_ << transcript_.typed(lastScreen_, echo.text, terminalEchoes_);
  out_.flush();
}
