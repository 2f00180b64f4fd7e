// What the terminal host reads, on a bare pseudo-terminal: bytes written to
// the game exactly as a terminal would send them (tmux would clean some of
// them up first), and the game's output searched for its answer.
//   - an invalid UTF-8 line followed by Enter is answered at once;
//   - an unknown CSI sequence of forty bytes types nothing into the line;
//   - keys typed during the last pause reach the shell that runs the game,
//     and so do keys typed ahead of a Ctrl+C, sent with it;
// and, in tmux, the margin around a centred grid in the four-colour mode's
// background.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <string_view>

#include "tests/support/expected_lines.h"
#include "tests/support/opening_steps.h"
#include "tests/support/text_rows.h"
#include "tests/support/tmux_session.h"

namespace {

using Clock = std::chrono::steady_clock;

// A shell command on the slave side of an 80 x 25 pty, TERM=xterm-256color.
class PtySession {
 public:
  explicit PtySession(const std::string& command) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~PtySession() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  void send(std::string_view bytes) const {
    [[maybe_unused]] auto sent = write(master_, bytes.data(), bytes.size());
  }

  // Reads output until its text holds `text` after the text seen so far, or
  // `timeout` passes. The text is the output without its escape sequences,
  // control codes and blanks, so that it reads the same however a host
  // draws (a character a frame, cursor moves for blanks) and `text` is
  // given without blanks.
  bool waitFor(std::string_view text, std::chrono::milliseconds timeout = 20s) {
    const auto until = Clock::now() + timeout;
    while (true) {
      const std::size_t found = text_.find(text, seen_);
      if (found != std::string::npos) {
        seen_ = found + text.size();
        return true;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
      if (left <= 0 || !readSome(static_cast<int>(left))) return false;
    }
  }
  const std::string& output() const { return text_; }

 private:
  bool readSome(int milliseconds) {
    pollfd ready{master_, POLLIN, 0};
    if (poll(&ready, 1, milliseconds) <= 0) return true;
    char buffer[4096];
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) return false;
    for (ssize_t i = 0; i < got; ++i) takeByte(buffer[i]);
    return true;
  }

  void takeByte(char byte) {
    if (!escape_.empty()) {
      escape_ += byte;
      const char kind = escape_[1];
      const bool ended = kind == '['   ? escape_.size() > 2 && byte >= 0x40 && byte <= 0x7E
                         : kind == ']' ? byte == '\a'
                         : kind == '(' ? escape_.size() == 3
                                       : true;
      if (ended) escape_.clear();
      return;
    }
    if (byte == '\x1b')
      escape_ = "\x1b";
    else if (static_cast<unsigned char>(byte) > ' ' && byte != 0x7F)
      text_ += byte;
  }

  int master_ = -1;
  pid_t pid_ = -1;
  std::string escape_;  // an escape sequence being skipped
  std::string text_;
  std::size_t seen_ = 0;
};

// Keys cut the opening's pauses short until the advert types itself out.
void reachTheQuestion(PtySession& session) {
  const auto until = Clock::now() + 60s;
  while (!session.waitFor("WANTED", 100ms) && Clock::now() < until) session.send("x");
  ASSERT_TRUE(session.waitFor("(y/n)")) << session.output();
  ASSERT_TRUE(session.waitFor(">")) << session.output();
}

// A text of the game's as the session reads the bytes: without its blanks.
std::string blanksRemoved(std::string text) {
  std::erase(text, ' ');
  return text;
}

const std::string firstRoom = blanksRemoved(expected::room[livingRoom][0]);
const std::string askedAgain = blanksRemoved(expected::askedAgain);

TEST(TerminalWire, AnInvalidUtf8LineIsAnsweredAtItsEnter) {
  PtySession session(moonrattleBinary());
  reachTheQuestion(session);
  session.send("\xff\xfe\xc3\x28\xa0\xa1\x80\xbf\xed\xa0\x80\r");
  EXPECT_TRUE(session.waitFor(askedAgain, 5s)) << session.output();
  session.send("y\r");
  EXPECT_TRUE(session.waitFor(firstRoom, 5s)) << session.output();
}

TEST(TerminalWire, AnUnknownSequenceOfFortyBytesTypesNothing) {
  PtySession session(moonrattleBinary());
  reachTheQuestion(session);
  std::string sequence = "\x1b[";
  for (int parameter = 1; parameter <= 20; ++parameter) sequence += std::to_string(parameter) + ";";
  sequence.back() = 'm';
  session.send(sequence + "y\r");
  EXPECT_TRUE(session.waitFor(firstRoom, 5s)) << session.output();
  EXPECT_EQ(session.output().find(askedAgain), std::string::npos) << session.output();
}

// The shell reads a line right after the game: what was typed during the
// game's last pause must be that line, whole.
TEST(TerminalWire, KeysTypedDuringTheLastPauseReachTheShell) {
  struct Case {
    const char* what;
    const char* answer;  // at the question, then whatever leads to the end
    const char* quit;
    std::string pauseBegun;
  };
  const Case cases[] = {
      {"after quitting", "y\r", "q\r", blanksRemoved(expected::farewell)},
      {"after refusing the job", "n\r", "", blanksRemoved(expected::wiseDecision)},
  };
  for (const Case& test : cases) {
    PtySession session(moonrattleBinary() + "; read line; echo \"[$line]\"");
    reachTheQuestion(session);
    session.send(test.answer);
    if (*test.quit != '\0') {
      ASSERT_TRUE(session.waitFor(firstRoom)) << test.what << session.output();
      ASSERT_TRUE(session.waitFor(">")) << test.what;
      session.send(test.quit);
    }
    ASSERT_TRUE(session.waitFor(test.pauseBegun, 5s)) << test.what << session.output();
    session.send("echo one\r");
    EXPECT_TRUE(session.waitFor("[echoone]", 5s)) << test.what << ": " << session.output();
  }
}

// Ctrl+C ends the game at once, and the shell's line arrives with it, before
// the game has read a byte of either: the game reads no further than the
// Ctrl+C, whatever key came before it.
TEST(TerminalWire, KeysTypedAheadOfCtrlCReachTheShell) {
  struct Case {
    const char* what;
    std::string keys;
  };
  const Case cases[] = {
      {"Ctrl+C alone", "\x03"},
      {"Ctrl+C behind a cursor key's sequence", "\x1b[D\x03"},
      {"Ctrl+C behind a character of two bytes", "\xc3\xa9\x03"},
  };
  for (const Case& test : cases) {
    PtySession session(moonrattleBinary() + "; read line; echo \"[$line]\"");
    reachTheQuestion(session);
    session.send("y\r");
    ASSERT_TRUE(session.waitFor(firstRoom)) << test.what << session.output();
    ASSERT_TRUE(session.waitFor(">")) << test.what;
    session.send(test.keys + "echo one\r");
    EXPECT_TRUE(session.waitFor("[echoone]", 5s)) << test.what << ": " << session.output();
  }
}

// While the four-colour mode is shown, its background fills the terminal
// around the centred grid, as it coloured the PC's border; black comes back
// with the text mode.
TEST(TerminalWire, TheFortyColumnModesBackgroundFillsTheMarginAndBlackComesBack) {
  TmuxSession::Options options;
  options.width = 100;
  options.height = 30;
  options.environment = "LANG=C.UTF-8 LC_ALL=C.UTF-8 ";
  TmuxSession session(moonrattleBinary(), options);
  ASSERT_TRUE(session.waitForText(twoColumnsACell(expected::titleLines[0]))) << session.screenText();
  auto topMargin = [&session] { return session.captureEscapes().front(); };  // above the grid's row 1
  EXPECT_NE(topMargin().find("\x1b[45m"), std::string::npos) << topMargin();
  takeTheJob(session);
  EXPECT_EQ(topMargin().find("\x1b[45m"), std::string::npos) << topMargin();
  EXPECT_NE(topMargin().find("\x1b[40m"), std::string::npos) << topMargin();
}

}  // namespace
