/*
 * Both functions end in one mapping from code points to keys, so stream lines and pasted text
 * follow the same rules.
 */
#include "hosts/shared/line_input/line_keys.h"

#include "hosts/shared/cp437/cp437.h"

std::vector<Key> keysOfLine(std::string_view line, bool utf8) {
  std::u32string codes;
  if (utf8) {
    codes = codePointsOf(line);
  } else {
    // Where char is signed, bytes from 0x80 up are negative and would pass the test without the
    // cast.
    for (char byte : line)
      if (static_cast<unsigned char>(byte) < 0x80) codes += static_cast<char32_t>(byte);
  }
  std::vector<Key> keys;
  appendCharacterKeys(codes, keys);
  return keys;
}

void appendCharacterKeys(std::u32string_view text, std::vector<Key>& keys) {
  for (char32_t code : text) {
    if (code == U'\t') {
      keys.push_back(Key::of(KeyKind::tab));
    } else if (auto byte = cp437FromUnicode(code)) {
      keys.push_back(Key::character(*byte));
    }
  }
}
