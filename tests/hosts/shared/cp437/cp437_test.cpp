/*
 * Checks the conversions between code page 437 bytes, Unicode, UTF-8 and plain ASCII look-alikes.
 * Single bytes are tried first, by chosen glyphs and by a round trip, then whole strings in both
 * directions. Input that cannot become a byte is dropped, not replaced, so results can be shorter
 * than what went in.
 */
#include "hosts/shared/cp437/cp437.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Cp437, GlyphsOfTheBannerAndTheAccentedLetters) {
  // Byte 0 shares its glyph with the space, so that glyph cannot tell the two apart on the way
  // back; the round trip below therefore starts at 0x20.
  const std::vector<std::pair<std::uint8_t, char32_t>> glyphs{
      {0xB3, U'│'}, {0xB4, U'┤'}, {0xBF, U'┐'}, {0xC0, U'└'}, {0xC1, U'┴'},      {0xC2, U'┬'},
      {0xC3, U'├'}, {0xC4, U'─'}, {0xC5, U'┼'}, {0xD9, U'┘'}, {0xDA, U'┌'},      {0xCD, U'═'},
      {0xBA, U'║'}, {0x82, U'é'}, {0x98, U'ÿ'}, {0x80, U'Ç'}, {0xE1, U'ß'},      {'A', U'A'},
      {' ', U' '},  {0x00, U' '}, {0x01, U'☺'}, {0x7F, U'⌂'}, {0xFF, U'\u00A0'},
  };
  for (const auto& [byte, glyph] : glyphs)
    EXPECT_EQ(unicodeOf(byte), glyph) << "byte " << static_cast<int>(byte);
}

TEST(Cp437, EveryTypableByteComesBackFromItsGlyph) {
  // Catches a glyph listed twice or a typo in the table.
  for (int byte = 0x20; byte <= 0xFF; ++byte) {
    // 0x7F has a glyph, the house, but counts as a control code when typed, so it does not come
    // back.
    if (byte == 0x7F) continue;
    EXPECT_EQ(cp437FromUnicode(unicodeOf(static_cast<std::uint8_t>(byte))), byte) << byte;
  }
}

TEST(Cp437, ControlCodesAndForeignCharactersAreNoTypedBytes) {
  for (char32_t code : {U'\0', U'\t', U'\x1B', U'\x7F', U'☺', U'⌂', U'中', U'€', U'\U0001F600'})
    EXPECT_EQ(cp437FromUnicode(code), std::nullopt) << static_cast<std::uint32_t>(code);
}

TEST(Cp437, LookAlikesArePrintableAscii) {
  for (int byte = 0; byte <= 0xFF; ++byte) {
    const char alike = asciiLookAlikeOf(static_cast<std::uint8_t>(byte));
    EXPECT_TRUE(alike >= 0x20 && alike <= 0x7E) << byte;
  }
}

TEST(Cp437, BoxDrawingLooksLikePlusMinusAndBar) {
  // These 40 bytes are the code page's unbroken run of line-drawing characters; the solid blocks
  // begin right after it.
  for (int byte = 0xB3; byte <= 0xDA; ++byte) {
    const char alike = asciiLookAlikeOf(static_cast<std::uint8_t>(byte));
    EXPECT_TRUE(alike == '+' || alike == '-' || alike == '|') << byte;
  }
  EXPECT_EQ(cp437ToAscii("\xDA\xC4\xBF\xB3\xC0\xC4\xD9\xCD\xBA"), "+-+|+-+-|");
}

TEST(Cp437, LookAlikesOfLettersAndSigns) {
  // The bytes after "Cafe" are a C with cedilla, u umlaut and y diaeresis, then the pound and
  // degree signs, giving "Cuy" and "Lo". Each byte yields one character, so columns stay aligned.
  EXPECT_EQ(cp437ToAscii("Caf\x82 \x80\x81\x98 \x9C\xF8 Hello!"), "Cafe Cuy Lo Hello!");
}

TEST(Cp437, BytesAsUtf8) {
  EXPECT_EQ(cp437ToUtf8("\xDA\xC4\xBF"), "┌─┐");
  EXPECT_EQ(cp437ToUtf8("Caf\x82"), "Café");
  // The length is given because a plain literal would end at the zero byte.
  EXPECT_EQ(cp437ToUtf8(std::string("a\0b", 3)), "a b");
}

TEST(Cp437, Utf8ToBytes) {
  // A broken sequence loses only its own bytes: in \xC3( the lead byte goes and the bracket is
  // read afresh. The last three malformed ones would decode to 0x2F, 0xD800 and 0x110000 if their
  // form were not checked.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"look", "look"},
      {"é", "\x82"},
      {"aé中b",
       "a\x82"
       "b"},  // what the code page lacks is dropped
      {"\xFF"
       "a",
       "a"},                     // no UTF-8 at all
      {"\xC3", ""},              // cut short
      {"\xC3(", "("},            // a lead byte without its follower
      {"\xC0\xAF", ""},          // overlong '/'
      {"\xED\xA0\x80", ""},      // a surrogate
      {"\xF4\x90\x80\x80", ""},  // beyond Unicode
      {"┌─┐", "\xDA\xC4\xBF"},
  };
  for (const auto& [utf8, bytes] : cases) EXPECT_EQ(utf8ToCp437(utf8), bytes) << utf8;
}

TEST(Cp437, CodePointsOfEveryUtf8Length) {
  // One code point for each UTF-8 length from 1 to 4 bytes, 10 bytes together.
  const std::u32string codes{U'A', U'é', U'─', U'\U0001F600'};
  std::string utf8;
  for (char32_t code : codes) utf8 += utf8Of(code);
  EXPECT_EQ(utf8, "Aé─\U0001F600");
  EXPECT_EQ(codePointsOf(utf8), codes);
}

}  // namespace
