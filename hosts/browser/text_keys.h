#pragma once
// Text that reaches the page whole rather than as key presses, turned into
// the PC's keys, so that the line editor's rules (its greatest length, the
// bell, overwrite and insert) hold for it as for typing: a paste, and what
// an input method types into the page's text field.

#include <string_view>
#include <vector>

#include "console/key.h"

struct TypedText {
  std::vector<Key> keys;
  bool refused = false;  // it held characters the PC cannot type, which were left out
  friend bool operator==(const TypedText&, const TypedText&) = default;
};

// Each character the code page holds as its key; a line break (CR LF, CR or
// LF) as Enter and a tab as Tab, as a paste into a terminal types them.
// Characters the code page lacks are left out.
TypedText keysOfText(std::string_view utf8);

// The page's text field as an input method left it: its text and its caret,
// on character `caret` (code points, not bytes).
struct FieldText {
  std::string_view utf8;
  int caret = 0;
};

// The keys that make the game's line, which stood as the field did at
// `before`, stand as the field does at `after`: the same text (less what the
// code page cannot hold) with its cursor on the caret. The field is the
// truth: a phone keyboard composes a word in it, replaces an earlier word
// with its correction, moves the caret, deletes several characters at once;
// the line follows through the PC's own editor keys, so that it is drawn as
// typing draws it and holds what Enter would submit. The keys are right
// whether the line is in its insert state or not. `refused`: the field holds
// characters the line cannot.
TypedText keysOfFieldChange(FieldText before, FieldText after);
