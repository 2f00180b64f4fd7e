// Whatever keys arrive while a line is typed, the editor and the Console's
// readLine keep their bounds (see line_checks.h), wherever on the screen the
// input begins and in every display mode.
//
// Input: byte 0 picks the display mode, bytes 1 and 2 the row and column at
// which the input begins; every later byte is a key. A byte from 16 up is that
// character; 1 to 15 are the keys of KeyKind with that number (Enter ends a
// line, Ctrl+C ends the program); 0 makes the byte after it a character
// whatever its value.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/support/line_checks.h"

namespace {

std::vector<Key> decodeKeys(const std::uint8_t* data, std::size_t size) {
  std::vector<Key> keys;
  for (std::size_t i = 0; i < size; ++i) {
    std::uint8_t byte = data[i];
    if (byte == 0 && i + 1 < size)
      keys.push_back(Key::character(data[++i]));
    else if (byte >= 1 && byte <= 15)
      keys.push_back(Key::of(static_cast<KeyKind>(byte)));
    else
      keys.push_back(Key::character(byte));
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  constexpr DisplayMode modes[] = {DisplayMode::text, DisplayMode::fourColour, DisplayMode::twoColour};
  const DisplayMode mode = modes[data[0] % 3];
  const int row = data[1] % Screen::rows + 1;
  const int column = data[2] % Screen::maxColumns + 1;
  const std::vector<Key> keys = decodeKeys(data + 3, size - 3);
  checkEditor(keys);
  checkReadLines(mode, row, column, keys);
  return 0;
}
