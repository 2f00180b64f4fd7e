// What the page's keydown handler calls, synchronously, to learn whether the
// game takes a key. The game is suspended meanwhile; the key's name goes into
// a buffer of the module's own, so that the page allocates nothing in it.

#include <emscripten.h>

#include <array>
#include <cstring>

#include "hosts/browser/key_code.h"
#include "hosts/browser/key_mapping.h"

namespace {
std::array<char, 64> keyName{};
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* moonrattleKeyNameBuffer() { return keyName.data(); }
EMSCRIPTEN_KEEPALIVE int moonrattleKeyNameBufferSize() { return static_cast<int>(keyName.size()); }

// The key named in the buffer with its modifiers (bit 0 Ctrl, 1 Alt, 2 Meta,
// 3 text selected): -1 when the browser keeps it, else kind << 8 | byte.
EMSCRIPTEN_KEEPALIVE int moonrattleMapKey(int flags) {
  keyName.back() = '\0';
  const BrowserKeyEvent event{std::string_view(keyName.data(), std::strlen(keyName.data())), (flags & 1) != 0,
                              (flags & 2) != 0, (flags & 4) != 0, (flags & 8) != 0};
  const MappedKey mapped = mapKeyEvent(event);
  if (mapped.route == KeyRoute::browser) return -1;
  return keyCodeOf(mapped.key);
}
}
