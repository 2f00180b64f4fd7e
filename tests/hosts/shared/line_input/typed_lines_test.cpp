/*
 * Checks the queue of keys made from an input stream, from which a game can be played without a
 * keyboard. Taking a key reads the next line when the queue is empty, and each line's keys are
 * followed by an Enter. A line can also be read ahead as text, which leaves its keys queued.
 */
#include "hosts/shared/line_input/typed_lines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/terminated.h"

namespace {

std::vector<Key> keysOf(std::string_view text) {
  std::vector<Key> keys;
  for (char c : text) keys.push_back(Key::character(static_cast<std::uint8_t>(c)));
  return keys;
}

}  // namespace

TEST(TypedLines, EachLineIsItsKeysThenEnterAndTheEndOfTheInputEndsTheGame) {
  std::istringstream in("go n\r\n\nq");
  TypedLines typed(in, false);
  // Empty means that no keys are queued, not that the input is used up: nothing has been read yet.
  EXPECT_TRUE(typed.empty());

  std::vector<Key> expected = keysOf("go n");
  expected.push_back(Key::of(KeyKind::enter));
  expected.push_back(Key::of(KeyKind::enter));  // the empty line
  for (const Key& key : keysOf("q")) expected.push_back(key);
  expected.push_back(Key::of(KeyKind::enter));  // the last line, though it has no line end
  std::vector<Key> taken;
  // Eight takes: four characters and Enter, Enter alone, then q and Enter.
  for (std::size_t i = 0; i < expected.size(); ++i) taken.push_back(typed.take());
  EXPECT_EQ(taken, expected);
  EXPECT_TRUE(typed.empty());

  try {
    typed.take();
    FAIL() << "a key past the end of the input";
  } catch (const Terminated& ended) {
    // Running out of input is a normal end, so the status is 0.
    EXPECT_EQ(ended.status, 0);
  }
}

TEST(TypedLines, ALineReadIsGivenBackAsTheEditorShowsItAndWaitsToBeTaken) {
  struct Case {
    const char* input;
    bool utf8;
    std::string shown;
  };
  const Case cases[] = {
      {"get key\n", false, "get key"},
      {"caf\xC3\xA9\n", true, "caf\x82"},  // é, code page 437's 0x82
      {"caf\xC3\xA9\n", false, "caf"},     // not ASCII: left out
      {"\n", false, ""},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.input);
    TypedLines typed(in, c.utf8);
    EXPECT_EQ(typed.readLine(), c.shown) << c.input;
    // Holds for the empty line too, whose Enter is still waiting.
    EXPECT_FALSE(typed.empty()) << c.input;
    std::vector<Key> taken;
    while (!typed.empty()) taken.push_back(typed.take());
    std::vector<Key> expected = keysOf(c.shown);
    expected.push_back(Key::of(KeyKind::enter));
    EXPECT_EQ(taken, expected) << c.input;
  }
}
