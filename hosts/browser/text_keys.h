#pragma once
// Text that reaches the page whole rather than as key presses, turned into
// the PC's keys, so that the line editor's rules (its greatest length, the
// bell, overwrite and insert) hold for it as for typing: a paste, and what
// an input method commits when it has composed a word.

#include <string_view>
#include <vector>

#include "console/key.h"

// Each character the code page holds as its key; a line break (CR LF, CR or
// LF) as Enter and a tab as Tab, as a paste into a terminal types them.
// Characters the code page lacks are dropped.
std::vector<Key> keysOfText(std::string_view utf8);

// The keys that turn the line as the page's text field held it when a
// composition began (`before`, the cursor on character `cursor`) into what
// the field holds once it is committed (`after`). An input method may
// compose over characters already typed (a phone keyboard takes up the word
// before the cursor again): the part the two texts do not share is taken
// back with Backspace and typed anew, so that nothing is typed twice.
std::vector<Key> keysOfFieldEdit(std::string_view before, int cursor, std::string_view after);
