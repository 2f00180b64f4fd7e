// Code page 437 both ways. Typed UTF-8, valid or not, becomes only bytes a
// player can type, each showing a character that was typed; code page 437
// bytes become valid UTF-8 with one glyph for every byte (and printable ASCII
// for terminals without Unicode), and every typeable byte comes back as
// itself when its glyph is typed.
//
// Input: any bytes, read once as typed UTF-8 and once as screen bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "hosts/shared/cp437/cp437.h"
#include "tests/support/line_checks.h"

namespace {

bool isTypeable(std::uint8_t byte) { return (byte >= 0x20 && byte < 0x7F) || byte >= 0x80; }

std::string encodeAll(const std::u32string& codes) {
  std::string utf8;
  for (char32_t code : codes) utf8 += utf8Of(code);
  return utf8;
}

// Decoding keeps only valid code points, and they encode back to themselves.
void checkDecoding(std::string_view utf8) {
  const std::u32string codes = codePointsOf(utf8);
  for (char32_t code : codes) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) failCheck("no code point", code);
    if (codePointsOf(utf8Of(code)) != std::u32string(1, code))
      failCheck("a code point does not round-trip", code);
  }
  if (encodeAll(codes).size() > utf8.size()) failCheck("decoding made text up", codes.size());
}

void checkTyped(std::string_view utf8) {
  const std::u32string typed = codePointsOf(utf8);
  const std::string bytes = utf8ToCp437(utf8);
  if (bytes.size() > typed.size()) failCheck("more bytes than characters typed", bytes.size());
  for (char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (!isTypeable(byte)) failCheck("typing gave an untypeable byte", byte);
    if (typed.find(unicodeOf(byte)) == std::u32string::npos)
      failCheck("typing gave a character not typed", byte);
  }
}

void checkShown(std::string_view bytes) {
  const std::string utf8 = cp437ToUtf8(bytes);
  const std::u32string glyphs = codePointsOf(utf8);
  if (encodeAll(glyphs) != utf8) failCheck("the glyphs are no valid UTF-8", utf8.size());
  if (glyphs.size() != bytes.size()) failCheck("not one glyph a byte", glyphs.size());

  const std::string ascii = cp437ToAscii(bytes);
  if (ascii.size() != bytes.size()) failCheck("not one ASCII character a byte", ascii.size());
  for (char c : ascii)
    if (c < 0x20 || c > 0x7E) failCheck("an unprintable look-alike", static_cast<unsigned char>(c));

  for (char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (isTypeable(byte) && cp437FromUnicode(unicodeOf(byte)) != byte)
      failCheck("a glyph types another byte", byte);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  checkDecoding(input);
  checkTyped(input);
  checkShown(input);
  return 0;
}
