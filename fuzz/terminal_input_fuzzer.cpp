// Whatever the terminal sends: what ncurses makes of it (key codes and wide
// characters) through the host's key decoding, and the same bytes read as a
// line of the plain stream, become keys that the editor and readLine take
// within their bounds (see line_checks.h). A character key always shows the
// very character that was typed.
//
// Input: four-byte records, each one result of wget_wch. Record byte 0: bit 0
// a key code (bit 1 then picks the codes the host defines itself for Ctrl+Left,
// Ctrl+Right and Ctrl+End), else a character (bit 1 then takes byte 3 alone,
// as most typing is ASCII); bytes 1 to 3 the value. The whole input is also
// read as one line of the plain stream, in UTF-8 and in ASCII.

#include <curses.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "hosts/cp437/cp437.h"
#include "hosts/terminal/key_decoding.h"
#include "hosts/terminal/line_keys.h"
#include "tests/support/line_checks.h"

namespace {

// Codes of the kind the terminal host finds for the extra editing keys.
constexpr int ownCodeBase = 0x3000;
const ExtraKeyCodes extraKeys = {
    {ownCodeBase, KeyKind::ctrlLeft},
    {ownCodeBase + 1, KeyKind::ctrlRight},
    {ownCodeBase + 2, KeyKind::ctrlEnd},
    {KEY_MAX - 2, KeyKind::ctrlLeft},  // as kLFT5 gets from terminfo's extended names
};

TerminalInput inputOf(const std::uint8_t* record) {
  const std::uint32_t value = (record[1] << 16) | (record[2] << 8) | record[3];
  if (record[0] & 1) {
    if (record[0] & 2) return {true, static_cast<std::uint32_t>(ownCodeBase + value % 4)};
    return {true, static_cast<std::uint32_t>(KEY_MIN + value % (KEY_MAX - KEY_MIN + 1))};
  }
  if (record[0] & 2) return {false, record[3]};
  return {false, value % 0x110000};
}

void checkDecoded(TerminalInput input, const DecodedInput& decoded) {
  if (decoded.action != InputAction::key) return;
  const Key key = decoded.key;
  if (static_cast<int>(key.kind) > static_cast<int>(KeyKind::other))
    failCheck("a key of no kind", static_cast<int>(key.kind));
  if (key.kind != KeyKind::character) return;
  if (input.isKeyCode) failCheck("a key code became a character", input.value);
  if (key.byte < 0x20 || key.byte == 0x7F) failCheck("a control byte as a character", key.byte);
  if (unicodeOf(key.byte) != static_cast<char32_t>(input.value))
    failCheck("the character shown is not the one typed", input.value);
}

std::vector<Key> decodeRecords(const std::uint8_t* data, std::size_t size) {
  std::vector<Key> keys;
  for (std::size_t at = 0; at + 4 <= size; at += 4) {
    const TerminalInput input = inputOf(data + at);
    const DecodedInput decoded = decodeInput(input, extraKeys);
    checkDecoded(input, decoded);
    if (decoded.action == InputAction::key) keys.push_back(decoded.key);
  }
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
  const std::vector<Key> keys = decodeRecords(data, size);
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
