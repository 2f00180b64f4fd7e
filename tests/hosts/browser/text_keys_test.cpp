// Text that arrives whole (a paste, an input method's edits of the page's
// field) as the PC's keys.
#include "hosts/browser/text_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/line_editor.h"

namespace {

// A key for one code page 437 byte, not for a Unicode character; accents in the tables are
// therefore given by number, as 130 for é.
Key ch(char byte) { return Key::character(static_cast<std::uint8_t>(byte)); }
const Key enter = Key::of(KeyKind::enter);
const Key backspace = Key::of(KeyKind::backspace);
const Key left = Key::of(KeyKind::left);
const Key right = Key::of(KeyKind::right);
const Key home = Key::of(KeyKind::home);
const Key end = Key::of(KeyKind::end);
const Key del = Key::of(KeyKind::deleteKey);
// Insert toggles the editor's state, so expected key lists use it in pairs: on before the inserted
// letters, off after them.
const Key ins = Key::of(KeyKind::insert);

std::vector<Key> charactersOf(std::string_view text) {
  std::vector<Key> keys;
  for (char byte : text) keys.push_back(ch(byte));
  return keys;
}

TEST(TextKeys, APasteIsTypedAsKeysWithEachLineBreakAnEnter) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<Key> keys;
    // Tells that something was left out; the characters that can be typed still come through in
    // keys.
    bool refused;
  };
  // The text is UTF-8, so the two bytes of é become one key. The literal with the control codes is
  // split before its b, which would otherwise be read as another digit of the hex escape.
  const std::vector<Case> cases{
      {"a word", "look", charactersOf("look"), false},
      {"two lines with LF", "n\ns\n", {ch('n'), enter, ch('s'), enter}, false},
      {"CR LF is one line break", "n\r\ns", {ch('n'), enter, ch('s')}, false},
      {"a lone CR too", "n\rs", {ch('n'), enter, ch('s')}, false},
      {"an empty line between", "n\n\ns", {ch('n'), enter, enter, ch('s')}, false},
      {"a tab", "a\tb", {ch('a'), Key::of(KeyKind::tab), ch('b')}, false},
      {"accents the code page holds",
       "caf\u00E9 \u00FF",
       {ch('c'), ch('a'), ch('f'), Key::character(130), ch(' '), Key::character(152)},
       false},
      {"characters it lacks are left out, and refused",
       "\u20AC5 \u4F60\u597D\U0001F600!",
       {ch('5'), ch(' '), ch('!')},
       true},
      {"control codes too",
       std::string("a\x01\x1B"
                   "b"),
       {ch('a'), ch('b')},
       true},
      {"nothing", "", {}, false},
  };
  for (const Case& c : cases) {
    const TypedText typed = keysOfText(c.text);
    EXPECT_EQ(typed.keys, c.keys) << c.what;
    EXPECT_EQ(typed.refused, c.refused) << c.what;
  }
}

// The line as the game's editor leaves it after `keys`, from `text` with the
// cursor on `cursor` (code page 437 bytes).
LineState typedOver(const std::string& text, int cursor, const std::vector<Key>& keys, bool insert) {
  LineState line{text, cursor, insert};
  // Each key acts on the line the previous one left, so cursor moves and insert toggles carry over
  // to the next key.
  for (Key key : keys) line = editLine(line, key).line;
  return line;
}

// Unchanged text at either end is kept and only the difference is typed. At the line's end that
// means backspaces and letters: from "get teh" to "get the", two backspaces remove "eh" and "he"
// is typed. Further in, the cursor moves to the difference, letters overwrite, deletes remove a
// surplus and inserts add what is lacking: "ab d" becomes "xyz d" by Home, x and y over ab, then z
// inserted.
TEST(FieldChange, ThePhoneKeyboardsEditsAreTypedThroughTheEditorsKeys) {
  struct Case {
    const char* what;
    std::string before;
    // Carets count characters, not UTF-8 bytes: after "café" the caret is 4, though the text takes
    // five bytes.
    int beforeCaret;
    std::string after;
    int afterCaret;
    std::vector<Key> keys;
  };
  // Left then Right looks idle but leaves the cursor where it was with the insert state known to
  // be off, so the Insert that follows surely turns it on. Caret moves take the shorter way: from
  // 8 to 3 Home and three Rights, four keys instead of five Lefts.
  const std::vector<Case> cases{
      {"a letter composed at the question", "", 0, "y", 1, {ch('y')}},
      {"a word composed on, letter by letter", "lo", 2, "loo", 3, {ch('o')}},
      {"a dead key's letter at the end", "caf", 3, "caf\u00E9", 4, {Key::character(130)}},
      {"the composition's suggestion replacing what was composed",
       "get teh",
       7,
       "get the",
       7,
       {backspace, backspace, ch('h'), ch('e')}},
      {"a composition cancelled", "look", 4, "lo", 2, {backspace, backspace}},
      {"nothing changed", "look", 4, "look", 4, {}},
      {"a committed word replaced by its correction, the caret after its space",
       "lok ",
       4,
       "look ",
       5,
       {left, left, ins, ch('o'), ins, end}},
      {"several characters deleted backwards at once", "get the key", 11, "get the ", 8,
       std::vector<Key>(3, backspace)},
      {"a word deleted backwards in the middle", "go north now", 8, "go  now", 3,
       std::vector<Key>(5, backspace)},
      {"deleted forwards", "go north", 2, "go", 2, std::vector<Key>(6, del)},
      {"a letter inserted in the middle", "lok", 1, "look", 2, {left, right, ins, ch('o'), ins}},
      {"a word committed in the middle, the caret after it",
       "get key",
       4,
       "get the key",
       8,
       {left, right, ins, ch('t'), ch('h'), ch('e'), ch(' '), ins}},
      {"a word replaced before the caret, which stays at the end",
       "ab cd",
       5,
       "xb cd",
       5,
       {home, ch('x'), end}},
      {"a shorter replacement", "abc d", 3, "x d", 1, {home, ch('x'), del, del}},
      {"a longer one", "ab d", 2, "xyz d", 3, {home, ch('x'), ch('y'), ins, ch('z'), ins}},
      {"the caret moved, nothing typed", "go north", 8, "go north", 3, {home, right, right, right}},
      {"the caret moved back to the end", "go north", 3, "go north", 8, {end}},
      {"the caret moved one character", "go north", 3, "go north", 4, {right}},
      {"text the code page lacks, left out", "go ", 3, "go \u4F60\u597D", 5, {}},
      {"typed after it, the line follows the field less what it cannot hold",
       "go \u4F60",
       4,
       "go \u4F60n",
       5,
       {ch('n')}},
  };
  for (const Case& c : cases) {
    // Both sides are reduced to what the code page holds before they are compared, so a Chinese
    // character already in the field does not disturb the n typed after it.
    const TypedText typed = keysOfFieldChange({c.before, c.beforeCaret}, {c.after, c.afterCaret});
    EXPECT_EQ(typed.keys, c.keys) << c.what;
  }
}

// Every edit between short lines, from every caret to every caret, in both
// of the editor's states: the line ends as the field's text, its cursor on
// the field's caret.
TEST(FieldChange, TheLineEndsAsTheFieldWhateverTheEditAndTheInsertState) {
  // Grows from the empty line to every line of up to three letters out of a, b and space: 1 + 3 +
  // 9 + 27 = 40 texts. Repeated letters and spaces matter, as they make it ambiguous where an edit
  // took place.
  std::vector<std::string> texts{""};
  // Goes by index and rereads the size because the body appends to the same vector, which would
  // invalidate iterators.
  for (std::size_t at = 0; at < texts.size() && texts[at].size() < 3; ++at)
    for (char letter : {'a', 'b', ' '}) texts.push_back(texts[at] + letter);
  for (const std::string& before : texts) {
    for (int beforeCaret = 0; beforeCaret <= static_cast<int>(before.size()); ++beforeCaret) {
      for (const std::string& after : texts) {
        for (int afterCaret = 0; afterCaret <= static_cast<int>(after.size()); ++afterCaret) {
          // Worked out once for both insert states: keysOfFieldChange is not told which one the
          // editor is in, so the same keys must serve either.
          const TypedText typed = keysOfFieldChange({before, beforeCaret}, {after, afterCaret});
          for (bool insert : {false, true}) {
            const LineState line = typedOver(before, beforeCaret, typed.keys, insert);
            ASSERT_EQ(line.text, after) << '"' << before << "\" " << beforeCaret << " to \"" << after << "\" "
                                        << afterCaret << (insert ? ", insert" : "");
            ASSERT_EQ(line.cursor, afterCaret) << '"' << before << "\" " << beforeCaret << " to \"" << after
                                               << "\" " << afterCaret << (insert ? ", insert" : "");
          }
        }
      }
    }
  }
}

// Refusal is judged by the new text. A tab is refused here, although a pasted tab is typed as the
// Tab key, because the line would hold spaces where the field holds a tab and the two would no
// longer match.
TEST(FieldChange, AFieldHoldingWhatTheLineCannotIsRefused) {
  struct Case {
    const char* what;
    std::string after;
    bool refused;
  };
  const std::vector<Case> cases{
      {"an emoji", "go \U0001F600", true},
      {"Chinese", "\u4F60\u597D", true},
      {"a tab, which the line holds only as spaces", "a\tb", true},
      {"accents the code page holds", "caf\u00E9", false},
      {"plain text", "look", false},
  };
  // The caret is 1 in each case, whatever the text's length, as only refused is checked.
  for (const Case& c : cases)
    EXPECT_EQ(keysOfFieldChange({"", 0}, {c.after, 1}).refused, c.refused) << c.what;
}

}  // namespace
