#include "hosts/browser/text_keys.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "hosts/shared/cp437/cp437.h"
#include "hosts/shared/line_input/line_keys.h"

namespace {

constexpr char32_t firstPrintable = U' ';

// A character the line holds as itself: one the code page has, and not a
// control code (a tab becomes spaces in the line, so the field's tab is
// not held either).
bool heldByTheLine(char32_t code) {
  const auto byte = cp437FromUnicode(code);
  return byte.has_value() && *byte >= firstPrintable;
}

void appendKeysOf(std::u32string_view text, TypedText& typed) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char32_t code = text[at];
    if (code == U'\r' || code == U'\n') {
      if (code == U'\r' && at + 1 < text.size() && text[at + 1] == U'\n') ++at;
      typed.keys.push_back(Key::of(KeyKind::enter));
      continue;
    }
    if (code != U'\t' && !heldByTheLine(code)) typed.refused = true;
    appendCharacterKeys(text.substr(at, 1), typed.keys);
  }
}

void appendCopies(std::vector<Key>& keys, KeyKind kind, std::size_t count) {
  keys.insert(keys.end(), count, Key::of(kind));
}

// The field's text as the line can hold it, and the caret among what is left.
struct Held {
  std::u32string text;
  std::size_t caret = 0;
  bool refused = false;
};

Held heldOf(FieldText field) {
  const std::u32string codes = codePointsOf(field.utf8);
  const auto caret = static_cast<std::size_t>(std::clamp(field.caret, 0, static_cast<int>(codes.size())));
  Held held;
  for (std::size_t at = 0; at < codes.size(); ++at) {
    if (at == caret) held.caret = held.text.size();
    if (heldByTheLine(codes[at]))
      held.text += codes[at];
    else
      held.refused = true;
  }
  if (caret == codes.size()) held.caret = held.text.size();
  return held;
}

// The cursor moved from `from` to `to` in a line of `length` characters by
// the fewest of Left, Right, Home and End. `mustMove`: at least one of them
// (each ends the insert state), even when the cursor is where it is wanted.
// (Right at the end of the line would type a space: it is used only before
// `to`, which lies within the line.)
void appendMove(std::vector<Key>& keys, std::size_t from, std::size_t to, std::size_t length, bool mustMove) {
  const std::size_t direct = from > to ? from - to : to - from;
  if (direct == 0 && !mustMove) return;
  const std::size_t viaHome = 1 + to;
  const std::size_t viaEnd = 1 + (length - to);
  const std::size_t there = direct == 0 ? 2 : direct;  // standing still: one key away and one back
  if (there <= viaHome && there <= viaEnd) {
    if (direct == 0) {
      const bool back = from > 0;
      keys.push_back(Key::of(back ? KeyKind::left : KeyKind::right));
      keys.push_back(Key::of(back ? KeyKind::right : KeyKind::left));
    } else {
      appendCopies(keys, from > to ? KeyKind::left : KeyKind::right, direct);
    }
  } else if (viaHome <= viaEnd) {
    keys.push_back(Key::of(KeyKind::home));
    appendCopies(keys, KeyKind::right, to);
  } else {
    keys.push_back(Key::of(KeyKind::end));
    appendCopies(keys, KeyKind::left, length - to);
  }
}

}  // namespace

TypedText keysOfText(std::string_view utf8) {
  TypedText typed;
  appendKeysOf(codePointsOf(utf8), typed);
  return typed;
}

TypedText keysOfFieldChange(FieldText before, FieldText after) {
  const Held old = heldOf(before);
  const Held now = heldOf(after);
  TypedText typed;
  // The change lies between what the two share at their start and at their
  // end. It is taken to begin at the old caret at the latest: "lok" with an
  // "o" typed after the l is "look", an o inserted there, not one after "lo".
  std::size_t start = 0;
  while (start < old.caret && start < now.text.size() && old.text[start] == now.text[start]) ++start;
  std::size_t tail = 0;
  while (tail < old.text.size() - start && tail < now.text.size() - start &&
         old.text[old.text.size() - 1 - tail] == now.text[now.text.size() - 1 - tail])
    ++tail;
  const std::size_t removed = old.text.size() - tail - start;
  const std::u32string_view inserted =
      std::u32string_view(now.text).substr(start, now.text.size() - tail - start);
  std::vector<Key>& keys = typed.keys;
  const bool backward = start + removed == old.caret;
  if (inserted.empty() && backward) {
    // Characters deleted before the caret.
    appendCopies(keys, KeyKind::backspace, removed);
  } else if (inserted.empty() && start == old.caret) {
    appendCopies(keys, KeyKind::deleteKey, removed);
  } else if (backward && tail == 0) {
    // At the end of the line typing inserts and overwrites alike.
    appendCopies(keys, KeyKind::backspace, removed);
    appendKeysOf(inserted, typed);
  } else {
    // In the middle of the line: a move ends the insert state, the new text
    // overwrites the old, and what is left over is deleted or inserted.
    appendMove(keys, old.caret, start, old.text.size(), true);
    const std::size_t overwritten = std::min(removed, inserted.size());
    appendKeysOf(inserted.substr(0, overwritten), typed);
    appendCopies(keys, KeyKind::deleteKey, removed - overwritten);
    if (inserted.size() > overwritten) {
      keys.push_back(Key::of(KeyKind::insert));
      appendKeysOf(inserted.substr(overwritten), typed);
      keys.push_back(Key::of(KeyKind::insert));
    }
  }
  appendMove(keys, start + inserted.size(), now.caret, now.text.size(), false);
  typed.refused = now.refused;
  return typed;
}
