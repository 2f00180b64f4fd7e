// Whatever the terminal sends: the bytes through the host's key parser, and
// the same bytes read as a line of the plain stream, become keys that the
// editor and readLine take within their bounds (see line_checks.h). Every
// Enter and every Ctrl+C sent arrives, whatever rubbish stands before it, and
// a character key always shows a character that was typed.
//
// Input: byte 0 holds flags: bit 0 the terminal speaks UTF-8, bit 1 its
// entry has key strings of its own beside the common ones; bits 2 to 7 say
// after which bytes (by position modulo 6) the wait for the rest of a
// sequence runs out. The other bytes are what the terminal sends. The whole
// input is also read as one line of the plain stream, in UTF-8 and in ASCII.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/shared/cp437/cp437.h"
#include "hosts/shared/line_input/line_keys.h"
#include "hosts/terminal/key_parser.h"
#include "tests/support/line_checks.h"

namespace {

// Strings as terminfo entries give them, some off the CSI grammar.
KeyStrings keyStrings(bool ownStrings) {
  KeyStrings keys = commonKeyStrings();
  if (!ownStrings) return keys;
  keys.emplace_back("\x1b[7$", KeyKind::home);
  keys.emplace_back("\x1b[[A", KeyKind::other);
  keys.emplace_back("\x1b\x1b[D", KeyKind::ctrlLeft);
  keys.emplace_back("\x1bOd", KeyKind::ctrlLeft);
  return keys;
}

long countOf(std::string_view bytes, char wanted) {
  long count = 0;
  for (char byte : bytes) count += byte == wanted ? 1 : 0;
  return count;
}

void checkKeys(const std::vector<Key>& keys, std::string_view sent, bool utf8) {
  long enters = 0;
  long breaks = 0;
  for (const Key& key : keys) {
    if (static_cast<int>(key.kind) > static_cast<int>(KeyKind::other))
      failCheck("a key of no kind", static_cast<int>(key.kind));
    enters += key.kind == KeyKind::enter ? 1 : 0;
    breaks += key.kind == KeyKind::ctrlBreak ? 1 : 0;
    if (key.kind != KeyKind::character) continue;
    if (key.byte < 0x20 || key.byte == 0x7F) failCheck("a control byte as a character", key.byte);
    const std::string typed =
        key.byte < 0x80 ? std::string(1, static_cast<char>(key.byte)) : utf8Of(unicodeOf(key.byte));
    if (key.byte >= 0x80 && !utf8) failCheck("a character above ASCII outside UTF-8", key.byte);
    if (sent.find(typed) == std::string_view::npos) failCheck("a character that was not typed", key.byte);
  }
  const long entersSent = countOf(sent, '\r') + countOf(sent, '\n');
  if (enters < entersSent) failCheck("an Enter was lost", entersSent - enters);
  if (breaks != countOf(sent, '\x03')) failCheck("a Ctrl+C was lost or made up", breaks);
  if (keys.size() > sent.size() + 1) failCheck("more keys than bytes", static_cast<long>(keys.size()));
}

std::vector<Key> parseAll(std::string_view sent, std::uint8_t flags) {
  const bool utf8 = (flags & 1) != 0;
  KeyParser parser(keyStrings((flags & 2) != 0), utf8);
  std::vector<Key> keys;
  auto collect = [&] {
    while (auto input = parser.take())
      if (input->action == InputAction::key) keys.push_back(input->key);
  };
  for (std::size_t at = 0; at < sent.size(); ++at) {
    parser.feed(static_cast<std::uint8_t>(sent[at]));
    if ((flags >> (2 + at % 6)) & 1) parser.timeOut();
    collect();
  }
  parser.timeOut();
  collect();
  if (parser.pending()) failCheck("a sequence still pending after the wait", 0);
  checkKeys(keys, sent, utf8);
  return keys;
}

// Every key of a plain-stream line is a Tab or a character the line holds.
void checkLineKeys(const std::vector<Key>& keys, std::string_view line, bool utf8) {
  std::u32string typed;
  if (utf8)
    typed = codePointsOf(line);
  else
    for (char byte : line) typed += static_cast<char32_t>(static_cast<unsigned char>(byte));
  for (const Key& key : keys) {
    if (key.kind == KeyKind::tab) continue;
    if (key.kind != KeyKind::character) failCheck("a line gave an editing key", static_cast<int>(key.kind));
    if (typed.find(unicodeOf(key.byte)) == std::u32string::npos)
      failCheck("a line gave a character it does not hold", key.byte);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view sent(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::vector<Key> keys = parseAll(sent, data[0]);
  checkEditor(keys);
  checkReadLines(DisplayMode::text, 24, 2, keys);

  const std::string_view line(reinterpret_cast<const char*>(data), size);
  for (bool utf8 : {true, false}) {
    const std::vector<Key> lineKeys = keysOfLine(line, utf8);
    checkLineKeys(lineKeys, line, utf8);
    checkReadLines(DisplayMode::text, 24, 2, lineKeys);
  }
  return 0;
}
