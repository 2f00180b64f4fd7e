#pragma once
// A line read from a stream, as the keys a player would have typed for it.

#include <string_view>
#include <vector>

#include "console/key.h"

// The keys of `line` (without its line end): characters the code page holds
// as character keys, a tab as Tab, anything else left out. `utf8` says how
// the stream is encoded; otherwise only ASCII is understood.
std::vector<Key> keysOfLine(std::string_view line, bool utf8);
