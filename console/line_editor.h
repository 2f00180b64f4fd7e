#pragma once
// The rules of the line being typed, apart from any screen: one key and the
// line's state in, the new state out, with whether the key was refused (the
// bell) or ended the line. Starting from an empty LineState (or any state that
// keeps them), whatever keys arrive, the cursor stays within 0..text.size()
// and the text holds at most maxLineLength bytes.

#include <string>

#include "console/key.h"

// The longest line readLine accepts, in characters.
inline constexpr int maxLineLength = 255;

struct LineState {
  std::string text;
  int cursor = 0;       // 0..text.size(): the character the cursor stands on
  bool insert = false;  // every line starts in the overwrite state
  friend bool operator==(const LineState&, const LineState&) = default;
};

enum class EditOutcome {
  changed,   // the state may have changed; redraw it
  refused,   // the line would pass its greatest length: ring the bell
  finished,  // Enter: the line is done
  ignored,   // a key the editor does not know
};

struct EditStep {
  LineState line;
  EditOutcome outcome;
};

EditStep editLine(LineState line, Key key);
