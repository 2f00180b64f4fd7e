// What the page's event handlers call, synchronously, to learn what an event
// means to the game: a key by its name, or text that arrived whole (a paste,
// an input method's composition). The game is suspended meanwhile; names and
// texts go into buffers of the module's own, so that the page allocates
// nothing in it.

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include "hosts/browser/key_code.h"
#include "hosts/browser/key_mapping.h"
#include "hosts/browser/text_keys.h"

namespace {
std::array<char, 64> keyName{};
// A text of up to 4 KiB of UTF-8 (the page hands longer ones over in parts),
// or a field's two texts one after the other; and the keys it makes.
std::array<char, 4096> text{};
std::array<int, 4096> keyCodes{};
bool refused = false;  // the last text held characters the PC cannot type

int handOver(const TypedText& typed) {
  refused = typed.refused;
  const std::size_t count = std::min(typed.keys.size(), keyCodes.size());
  for (std::size_t at = 0; at < count; ++at) keyCodes[at] = keyCodeOf(typed.keys[at]);
  return static_cast<int>(count);
}

std::string_view textAt(int from, int length) {
  const auto start = static_cast<std::size_t>(std::clamp(from, 0, static_cast<int>(text.size())));
  const auto size = static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(text.size() - start)));
  return std::string_view(text.data() + start, size);
}
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* moonrattleKeyNameBuffer() { return keyName.data(); }
EMSCRIPTEN_KEEPALIVE int moonrattleKeyNameBufferSize() { return static_cast<int>(keyName.size()); }

// The key named in the buffer with its modifiers (bit 0 Ctrl, 1 Alt, 2 Meta,
// 3 text selected, 4 Shift): -1 when the browser keeps it, else
// kind << 8 | byte.
EMSCRIPTEN_KEEPALIVE int moonrattleMapKey(int flags) {
  keyName.back() = '\0';
  const BrowserKeyEvent event{std::string_view(keyName.data(), std::strlen(keyName.data())),
                              (flags & 1) != 0,
                              (flags & 2) != 0,
                              (flags & 4) != 0,
                              (flags & 8) != 0,
                              (flags & 16) != 0};
  const MappedKey mapped = mapKeyEvent(event);
  if (mapped.route == KeyRoute::browser) return -1;
  return keyCodeOf(mapped.key);
}

EMSCRIPTEN_KEEPALIVE char* moonrattleTextBuffer() { return text.data(); }
EMSCRIPTEN_KEEPALIVE int moonrattleTextBufferSize() { return static_cast<int>(text.size()); }
EMSCRIPTEN_KEEPALIVE int* moonrattleKeyCodes() { return keyCodes.data(); }

// The `length` bytes of text in the buffer as keys (keysOfText) into the key
// codes; returns how many.
EMSCRIPTEN_KEEPALIVE int moonrattleTextKeys(int length) { return handOver(keysOfText(textAt(0, length))); }

// The field held the buffer's first `beforeLength` bytes with its caret on
// character `beforeCaret`, and now holds the `afterLength` bytes after them,
// caret on `afterCaret`: the keys that make the game's line follow
// (keysOfFieldChange); returns how many.
EMSCRIPTEN_KEEPALIVE int moonrattleFieldEditKeys(int beforeLength, int beforeCaret, int afterLength,
                                                 int afterCaret) {
  return handOver(keysOfFieldChange({textAt(0, beforeLength), beforeCaret},
                                    {textAt(beforeLength, afterLength), afterCaret}));
}

// Whether the last text made into keys held characters the PC cannot type.
EMSCRIPTEN_KEEPALIVE int moonrattleTextRefused() { return refused ? 1 : 0; }
}
