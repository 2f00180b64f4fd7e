#include "hosts/browser/text_keys.h"

#include <algorithm>
#include <string>

#include "hosts/shared/cp437/cp437.h"
#include "hosts/shared/line_input/line_keys.h"

namespace {

void appendKeysOf(std::u32string_view text, std::vector<Key>& keys) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char32_t code = text[at];
    if (code == U'\r' || code == U'\n') {
      if (code == U'\r' && at + 1 < text.size() && text[at + 1] == U'\n') ++at;
      keys.push_back(Key::of(KeyKind::enter));
    } else {
      appendCharacterKeys(text.substr(at, 1), keys);
    }
  }
}

void appendCopies(std::vector<Key>& keys, KeyKind kind, std::size_t count) {
  keys.insert(keys.end(), count, Key::of(kind));
}

}  // namespace

std::vector<Key> keysOfText(std::string_view utf8) {
  std::vector<Key> keys;
  appendKeysOf(codePointsOf(utf8), keys);
  return keys;
}

std::vector<Key> keysOfFieldEdit(std::string_view before, int cursor, std::string_view after) {
  const std::u32string old = codePointsOf(before);
  const std::u32string now = codePointsOf(after);
  const auto from = static_cast<std::size_t>(std::clamp(cursor, 0, static_cast<int>(old.size())));
  // The change lies between what the two share at their start and at their
  // end. It is taken to begin at the cursor at the latest: "lok" with "o"
  // typed after the l is "look", an o inserted there, not one after "lo".
  std::size_t start = 0;
  while (start < from && start < now.size() && old[start] == now[start]) ++start;
  std::size_t tail = 0;
  while (tail < old.size() - start && tail < now.size() - start &&
         old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
    ++tail;
  const std::size_t removed = old.size() - tail - start;
  const std::u32string_view inserted = std::u32string_view(now).substr(start, now.size() - tail - start);
  std::vector<Key> keys;
  if (start + removed == from) {
    // What changed ends at the cursor, as text typed there does: Backspace
    // takes back the characters composed again, whatever the insert state,
    // and the new text is typed as keys, over what stands in overwrite.
    appendCopies(keys, KeyKind::backspace, removed);
    appendKeysOf(inserted, keys);
    return keys;
  }
  // Elsewhere in the line: Home ends the insert state, so the overwrite
  // state's rules say how the new text replaces the old in place.
  keys.push_back(Key::of(KeyKind::home));
  appendCopies(keys, KeyKind::right, start);
  const std::size_t overwritten = std::min(removed, inserted.size());
  appendKeysOf(inserted.substr(0, overwritten), keys);
  if (removed > overwritten) appendCopies(keys, KeyKind::deleteKey, removed - overwritten);
  if (inserted.size() > overwritten) {
    keys.push_back(Key::of(KeyKind::insert));
    appendKeysOf(inserted.substr(overwritten), keys);
    keys.push_back(Key::of(KeyKind::insert));
  }
  return keys;
}
