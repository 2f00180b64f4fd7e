/*
 * Plays short games through a Console over a PlainStreamHost whose input and output are string
 * streams, then compares everything written with the exact text expected. Each game prints, asks
 * or polls through the console. Where the output matters, the host is destroyed first and the text
 * collected after that.
 */
#include "hosts/stream/plain_stream_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "console/console.h"
#include "console/random_sequence.h"
#include "console/terminated.h"

namespace {

// The game's side of a stream: a Console over a PlainStreamHost on strings.
struct StreamGame {
  explicit StreamGame(const std::string& input, bool utf8 = false, bool terminalEchoes = false)
      : in(input), host(std::make_unique<PlainStreamHost>(in, out, utf8, terminalEchoes)), console(*host) {}

  // What the stream has written once the host is gone.
  std::string finished() {
    // The host goes first, so that anything it writes while being destroyed is in the text
    // returned. The console was built over this host, so the tests make this their last call on a
    // game.
    host.reset();
    return out.str();
  }

  // Members are built in the order they are declared: the host takes both streams and the console
  // takes the host, so this order has to stay.
  std::istringstream in;
  std::ostringstream out;
  std::unique_ptr<PlainStreamHost> host;
  Console console;
};

}  // namespace

TEST(PlainStreamHost, TheQuestionThenTheAnswerComeOutAsLinesAndTheAnswerIsTheLineRead) {
  struct Case {
    const char* what;
    const char* input;
    bool utf8;
    bool terminalEchoes;
    std::string answer;
    std::string written;
  };
  // With utf8 set, the two bytes C3 A9 are read as the one code page 437 byte 82 and written as C3
  // A9 again; without it both are dropped, leaving "caf".
  const Case cases[] = {
      {"a pipe: the line typed follows the prompt", "get key\nlook\n", false, false, "get key",
       "Your move?\n>get key\nDone.\n"},
      {"a terminal has echoed the line itself", "get key\n", false, true, "get key", "Your move?\n>Done.\n"},
      {"UTF-8 in, UTF-8 out", "caf\xC3\xA9\n", true, false, "caf\x82", "Your move?\n>caf\xC3\xA9\nDone.\n"},
      {"ASCII: what is not ASCII is left out", "caf\xC3\xA9\n", false, false, "caf",
       "Your move?\n>caf\nDone.\n"},
  };
  for (const Case& c : cases) {
    StreamGame game(c.input, c.utf8, c.terminalEchoes);
    game.console.printLine("Your move?");
    game.console.printText(">");
    EXPECT_EQ(game.console.readLine(), c.answer) << c.what;
    game.console.printLine("Done.");
    EXPECT_THROW(game.console.terminate(), Terminated);  // which shows the last screen
    EXPECT_EQ(game.finished(), c.written) << c.what;
  }
}

TEST(PlainStreamHost, TheEndOfTheInputEndsTheGameWithStatusZeroAndLeavesTheScreenWritten) {
  StreamGame game("");
  game.console.printLine("Anyone there?");
  // Stays empty if readLine returns instead of throwing, so the comparison with 0 fails in that
  // case too.
  std::optional<int> status;
  try {
    game.console.readLine();
  } catch (const Terminated& ended) {
    status = ended.status;
  }
  EXPECT_EQ(status, 0);
  EXPECT_EQ(game.finished(), "Anyone there?\n");
}

TEST(PlainStreamHost, APollTakesNothingFromTheInputSoTheLineIsTheNextAnswer) {
  StreamGame game("yes\nno\n");
  // Both lines already wait in the input, so the empty result means that the poll did not read
  // them, not that there was nothing to read.
  EXPECT_EQ(game.console.pollKey(), "");
  EXPECT_EQ(game.console.readLine(), "yes");
  EXPECT_EQ(game.console.pollKey(), "") << "the next line waits for the next question";
  EXPECT_EQ(game.console.readLine(), "no");
}
