#pragma once
// Text as the keys a player would have typed for it: a line read from a
// stream, or what a page was given to type.

#include <string_view>
#include <vector>

#include "console/key.h"

// The keys of `line` (without its line end): characters the code page holds
// as character keys, a tab as Tab, anything else left out. `utf8` says how
// the stream is encoded; otherwise only ASCII is understood.
std::vector<Key> keysOfLine(std::string_view line, bool utf8);

// The keys of characters typed or pasted anywhere: each that the code page
// holds as its character key, a tab as Tab, anything else left out; added to
// `keys`.
void appendCharacterKeys(std::u32string_view text, std::vector<Key>& keys);
