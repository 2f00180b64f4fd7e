#include "words/upper_case.h"

#include <array>
#include <cstdint>
#include <utility>

namespace {

// Typed lines hold code page 437 bytes. Each small letter below becomes its
// capital as code page 850 numbers it (the capitals sit where code page 437
// keeps box-drawing characters, but the upper-cased line is only compared,
// never shown). ÿ, ª and º have no such capital and become plain letters.
//
// Code page 850 has five more small letters with capitals, ø ã õ þ ý, which
// code page 437 lacks: no typed byte is one of them, so they get no entry.
// The bytes that code page 850 gives them (0x9B, 0xC6, 0xE4, 0xE7, 0xEC) are
// ¢ ╞ Σ τ ∞ in code page 437, which are no small letters and stay as typed.
constexpr std::pair<std::uint8_t, std::uint8_t> accentedCapitals[] = {
    {0x81, 0x9A},  // ü Ü
    {0x82, 0x90},  // é É
    {0x83, 0xB6},  // â Â
    {0x84, 0x8E},  // ä Ä
    {0x85, 0xB7},  // à À
    {0x86, 0x8F},  // å Å
    {0x87, 0x80},  // ç Ç
    {0x88, 0xD2},  // ê Ê
    {0x89, 0xD3},  // ë Ë
    {0x8A, 0xD4},  // è È
    {0x8B, 0xD8},  // ï Ï
    {0x8C, 0xD7},  // î Î
    {0x8D, 0xDE},  // ì Ì
    {0x91, 0x92},  // æ Æ
    {0x93, 0xE2},  // ô Ô
    {0x94, 0x99},  // ö Ö
    {0x95, 0xE3},  // ò Ò
    {0x96, 0xEA},  // û Û
    {0x97, 0xEB},  // ù Ù
    {0xA0, 0xB5},  // á Á
    {0xA1, 0xD6},  // í Í
    {0xA2, 0xE0},  // ó Ó
    {0xA3, 0xE9},  // ú Ú
    {0xA4, 0xA5},  // ñ Ñ
    {0x98, 'Y'},   // ÿ
    {0xA6, 'A'},   // ª
    {0xA7, 'O'},   // º
};

constexpr std::array<std::uint8_t, 256> makeCapitals() {
  std::array<std::uint8_t, 256> capitals{};
  for (std::size_t byte = 0; byte < capitals.size(); ++byte) capitals[byte] = static_cast<std::uint8_t>(byte);
  for (std::size_t byte = 'a'; byte <= 'z'; ++byte)
    capitals[byte] = static_cast<std::uint8_t>(byte - 'a' + 'A');
  for (auto [small, capital] : accentedCapitals) capitals[small] = capital;
  return capitals;
}

constexpr std::array<std::uint8_t, 256> capitals = makeCapitals();

}  // namespace

std::string upperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(capitals[static_cast<std::uint8_t>(c)]);
  return upper;
}
