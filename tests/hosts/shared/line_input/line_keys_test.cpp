/*
 * Checks how a whole line of input becomes the keys that would type it. The same bytes are tried
 * with the UTF-8 flag on and off, since the flag decides whether an accent becomes a code page 437
 * key or is dropped.
 */
#include "hosts/shared/line_input/line_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<Key> characters(std::string_view bytes) {
  std::vector<Key> keys;
  for (char byte : bytes) keys.push_back(Key::character(static_cast<std::uint8_t>(byte)));
  return keys;
}

TEST(LineKeys, ALineAsTypedKeys) {
  struct Case {
    std::string line;
    bool utf8;
    std::vector<Key> expected;
  };
  const Key tab = Key::of(KeyKind::tab);
  // The two UTF-8 bytes of é give the single key 0x82. With the flag off those bytes give no key
  // at all, rather than two wrong ones.
  const std::vector<Case> cases{
      {"get key", true, characters("get key")},
      {"", true, {}},
      {"café", true, characters("caf\x82")},
      {"ÿes", true,
       characters("\x98"
                  "es")},
      {"a\tb", true, {Key::character('a'), tab, Key::character('b')}},
      {"中n", true, characters("n")},         // what the code page lacks is left out
      {"y\x03\x1B", true, characters("y")},   // so are control codes
      {"caf\xE9", false, characters("caf")},  // outside UTF-8 only ASCII is understood
      {"caf\xC3\xA9", false, characters("caf")},
  };
  for (const Case& c : cases) EXPECT_EQ(keysOfLine(c.line, c.utf8), c.expected) << c.line;
}

}  // namespace
