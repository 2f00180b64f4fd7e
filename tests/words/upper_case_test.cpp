// The one upper-casing rule, checked byte by byte against the code pages as
// the C library's iconv knows them, not against a table of our own.

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "words/upper_case.h"

namespace {

// One character, given in UTF-8, as a byte of the named code page; nothing
// when the code page lacks it.
std::optional<std::uint8_t> byteIn(const char* codePage, const std::string& utf8) {
  iconv_t converter = iconv_open(codePage, "UTF-8");
  EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1)) << codePage;
  std::string in = utf8;
  char out[8];
  char* inPointer = in.data();
  char* outPointer = out;
  std::size_t inLeft = in.size();
  std::size_t outLeft = sizeof out;
  std::size_t result = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1) || outPointer - out != 1) return std::nullopt;
  return static_cast<std::uint8_t>(out[0]);
}

struct LetterPair {
  const char* small;
  const char* capital;
};

// The small letters the rule names and their capitals, as glyphs.
const LetterPair accentedLetters[] = {
    {"ü", "Ü"}, {"é", "É"}, {"â", "Â"}, {"ä", "Ä"}, {"à", "À"}, {"å", "Å"}, {"ç", "Ç"}, {"ê", "Ê"},
    {"ë", "Ë"}, {"è", "È"}, {"ï", "Ï"}, {"î", "Î"}, {"ì", "Ì"}, {"æ", "Æ"}, {"ô", "Ô"}, {"ö", "Ö"},
    {"ò", "Ò"}, {"û", "Û"}, {"ù", "Ù"}, {"ø", "Ø"}, {"á", "Á"}, {"í", "Í"}, {"ó", "Ó"}, {"ú", "Ú"},
    {"ñ", "Ñ"}, {"ã", "Ã"}, {"õ", "Õ"}, {"þ", "Þ"}, {"ý", "Ý"},
};

std::uint8_t upperByte(std::uint8_t byte) {
  std::string upper = upperCase(std::string(1, static_cast<char>(byte)));
  EXPECT_EQ(upper.size(), 1u);
  return static_cast<std::uint8_t>(upper.at(0));
}

// Every byte's expected capital: a-z, the accented letters that code page 437
// holds (their code page 850 capitals), ÿ ª º, and every other byte itself.
std::map<int, int> expectedCapitals() {
  std::map<int, int> expected;
  for (int byte = 0; byte < 256; ++byte) expected[byte] = byte;
  for (int byte = 'a'; byte <= 'z'; ++byte) expected[byte] = byte - 32;
  for (const LetterPair& pair : accentedLetters) {
    std::optional<std::uint8_t> small = byteIn("IBM437", pair.small);
    std::optional<std::uint8_t> capital = byteIn("IBM850", pair.capital);
    EXPECT_TRUE(capital.has_value()) << pair.capital;
    if (small && capital) expected[*small] = *capital;
  }
  expected[*byteIn("IBM437", "ÿ")] = 'Y';
  expected[*byteIn("IBM437", "ª")] = 'A';
  expected[*byteIn("IBM437", "º")] = 'O';
  return expected;
}

TEST(UpperCase, EveryByteBecomesItsCapitalOrStaysAsTyped) {
  const std::map<int, int> expected = expectedCapitals();
  int changed = 0;
  for (auto [byte, capital] : expected) {
    EXPECT_EQ(upperByte(static_cast<std::uint8_t>(byte)), capital) << "byte 0x" << std::hex << byte;
    changed += byte != capital;
  }
  // 26 plain letters, the 24 accented ones code page 437 has, and ÿ ª º: a
  // guard that the oracle above itself found the letters.
  EXPECT_EQ(changed, 26 + 24 + 3);
}

TEST(UpperCase, KnownBytesOfTheRule) {
  // A few pairs spelled out, so a broken oracle cannot hide a broken rule.
  const std::pair<std::uint8_t, std::uint8_t> cases[] = {
      {'a', 'A'},
      {'z', 'Z'},
      {0xA0, 0xB5} /* á Á */,
      {0x82, 0x90} /* é É */,
      {0x81, 0x9A} /* ü Ü */,
      {0xA4, 0xA5} /* ñ Ñ */,
      {0x98, 'Y'},
      {0xA6, 'A'},
      {0xA7, 'O'},
      {'A', 'A'},
      {'@', '@'},
      {'[', '['},
      {'`', '`'},
      {'{', '{'},
      {'1', '1'},
      {0x80, 0x80} /* Ç stays */,
  };
  for (auto [small, capital] : cases) EXPECT_EQ(upperByte(small), capital) << "byte 0x" << std::hex << +small;
}

TEST(UpperCase, BytesWhereCodePage850KeepsLettersCodePage437LacksStay) {
  // ø ã õ þ ý cannot be typed on code page 437; at their code page 850 bytes
  // it has ¢ ╞ Σ τ ∞, which are no small letters.
  for (const char* letter : {"ø", "ã", "õ", "þ", "ý"}) {
    EXPECT_FALSE(byteIn("IBM437", letter).has_value()) << letter;
    std::optional<std::uint8_t> byte = byteIn("IBM850", letter);
    ASSERT_TRUE(byte.has_value()) << letter;
    EXPECT_EQ(upperByte(*byte), *byte) << letter;
  }
}

TEST(UpperCase, WholeLinesKeepTheirLengthAndSpaces) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"get key", "GET KEY"},
      {" e ", " E "},
      {"Drop Leg Of Lamb", "DROP LEG OF LAMB"},
      {"caf\x82!", "CAF\x90!"},
      {std::string("a\0b", 3), std::string("A\0B", 3)},
  };
  for (const auto& [typed, upper] : cases) EXPECT_EQ(upperCase(typed), upper) << typed;
}

}  // namespace
