// Text that arrives whole (a paste, an input method's composition) as the
// PC's keys.
#include "hosts/browser/text_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/line_editor.h"

namespace {

Key ch(char byte) { return Key::character(static_cast<std::uint8_t>(byte)); }
const Key enter = Key::of(KeyKind::enter);
const Key backspace = Key::of(KeyKind::backspace);
const Key right = Key::of(KeyKind::right);
const Key home = Key::of(KeyKind::home);
const Key del = Key::of(KeyKind::deleteKey);
// Insert switches the editor's state each time, so the key lists that use it press it twice to
// leave the state as it was.
const Key ins = Key::of(KeyKind::insert);

// Makes one key of each byte, so it suits ASCII only: an accented letter in UTF-8 would give two
// keys. The cases with accents spell out their keys instead.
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
  };
  // A CR followed by LF gives one Enter, but two LFs give two. Characters outside the code page
  // leave no key behind, not even a placeholder, while a tab is kept as its own key. The control
  // code text is split in two literals because a "b" right after \x1B would be read as part of the
  // number.
  const std::vector<Case> cases{
      {"a word", "look", charactersOf("look")},
      {"two lines with LF", "n\ns\n", {ch('n'), enter, ch('s'), enter}},
      {"CR LF is one line break", "n\r\ns", {ch('n'), enter, ch('s')}},
      {"a lone CR too", "n\rs", {ch('n'), enter, ch('s')}},
      {"an empty line between", "n\n\ns", {ch('n'), enter, enter, ch('s')}},
      {"a tab", "a\tb", {ch('a'), Key::of(KeyKind::tab), ch('b')}},
      {"accents the code page holds",
       "caf\u00E9 \u00FF",
       {ch('c'), ch('a'), ch('f'), Key::character(130), ch(' '), Key::character(152)}},
      {"characters it lacks are dropped", "\u20AC5 \u4F60\u597D\U0001F600!", {ch('5'), ch(' '), ch('!')}},
      {"control codes are dropped",
       std::string("a\x01\x1B"
                   "b"),
       {ch('a'), ch('b')}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(keysOfText(c.text), c.keys) << c.what;
}

// Applies the keys to the line as the game's editor would, from `before`
// with the cursor at `cursor`.
std::string typedOver(const std::string& before, int cursor, const std::vector<Key>& keys,
                      bool insert = false) {
  // Each key works on the line the previous one left, including its cursor and insert state.
  LineState line{before, cursor, insert};
  for (Key key : keys) line = editLine(line, key).line;
  return line.text;
}

TEST(FieldEdit, ACompositionCommitsItsTextOnceWhereverTheInputMethodComposedIt) {
  struct Case {
    const char* what;
    std::string before;
    // Counts the characters before the cursor, so 3 in "caf" is the end of the line.
    int cursor;
    std::string after;
    std::vector<Key> keys;
    std::string line;  // the line in the game's editor afterwards (overwrite)
  };
  // Typing and backspaces from the cursor are enough when the text behind it is unchanged: "teh"
  // to "the" keeps the t, takes back two letters and types two. Otherwise the keys start with
  // Home. For "abc d" to "x d", x replaces a and two Deletes remove b and c; for "ab d" to "xyz
  // d", x and y replace a and b, and z is put in between two presses of Insert.
  const std::vector<Case> cases{
      {"a letter composed at the question", "", 0, "y", {ch('y')}, "y"},
      {"a dead key's letter at the end", "caf", 3, "caf\u00E9", {Key::character(130)}, "caf\x82"},
      {"a phone keyboard taking up the word before the cursor again",
       "get ke",
       6,
       "get key",
       {ch('y')},
       "get key"},
      {"a correction of the word before the cursor",
       "get teh",
       7,
       "get the",
       {backspace, backspace, ch('h'), ch('e')},
       "get the"},
      {"a word committed in the middle: typed there, over what stands (overwrite)",
       "look",
       1,
       "lxook",
       {ch('x')},
       "lxok"},
      {"a letter like its neighbour, typed at the cursor (over the o there)",
       "lok",
       1,
       "look",
       {ch('o')},
       "lok"},
      {"a composition cancelled", "look", 4, "look", {}, "look"},
      {"text the code page lacks, dropped", "go ", 3, "go \u4F60\u597D", {}, "go "},
      {"a replacement that ends after the cursor",
       "get kez",
       5,
       "get key",
       {home, right, right, right, right, right, ch('e'), ch('y')},
       "get key"},
      {"a replacement at the start, the cursor at the end", "ab cd", 5, "xb cd", {home, ch('x')}, "xb cd"},
      {"a shorter replacement there", "abc d", 5, "x d", {home, ch('x'), del, del}, "x d"},
      {"a longer one", "ab d", 4, "xyz d", {home, ch('x'), ch('y'), ins, ch('z'), ins}, "xyz d"},
  };
  for (const Case& c : cases) {
    const std::vector<Key> keys = keysOfFieldEdit(c.before, c.cursor, c.after);
    EXPECT_EQ(keys, c.keys) << c.what;
    EXPECT_EQ(typedOver(c.before, c.cursor, keys), c.line) << c.what;
    // Only edits that begin with Home must give the same line in both states; there x still has to
    // replace the a in "ab cd". Plain typing in the middle depends on the state, so it is skipped.
    // The empty check comes first because front() needs an element.
    if (c.keys.empty() || c.keys.front() != home) continue;
    EXPECT_EQ(typedOver(c.before, c.cursor, keys, true), c.line) << c.what << ", in the insert state";
  }
  // In the insert state the middle of the line makes room, as typing would.
  EXPECT_EQ(typedOver("lok", 1, keysOfFieldEdit("lok", 1, "look"), true), "look");
}

}  // namespace
