// What the terminal host reads, on a bare pseudo-terminal: bytes written to
// the game exactly as a terminal would send them (tmux would clean some of
// them up first), and the game's output searched for its answer.
//   - an invalid UTF-8 line followed by Enter is answered at once;
//   - an unknown CSI sequence of forty bytes types nothing into the line;
//   - keys typed during the last pause reach the shell that runs the game.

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

#include "tmux_session.h"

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

  // Reads output until it holds `text` after the output seen so far, or
  // `timeout` passes.
  bool waitFor(std::string_view text, std::chrono::milliseconds timeout = 20s) {
    const auto until = Clock::now() + timeout;
    const std::size_t from = seen_;
    while (true) {
      const std::size_t found = output_.find(text, from);
      if (found != std::string::npos) {
        seen_ = found + text.size();
        return true;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
      if (left <= 0 || !readSome(static_cast<int>(left))) return false;
    }
  }
  const std::string& output() const { return output_; }

 private:
  bool readSome(int milliseconds) {
    pollfd ready{master_, POLLIN, 0};
    if (poll(&ready, 1, milliseconds) <= 0) return true;
    char buffer[4096];
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(got));
    return true;
  }

  int master_ = -1;
  pid_t pid_ = -1;
  std::string output_;
  std::size_t seen_ = 0;
};

// Keys cut the opening's pauses short until the advert types itself out.
void reachTheQuestion(PtySession& session) {
  const auto until = Clock::now() + 60s;
  while (!session.waitFor("WANTED", 100ms) && Clock::now() < until) session.send("x");
  ASSERT_TRUE(session.waitFor("(y/n)")) << session.output();
  ASSERT_TRUE(session.waitFor(">")) << session.output();
}

const std::string livingRoom = "Living Room. Several nice chairs";

TEST(TerminalWire, AnInvalidUtf8LineIsAnsweredAtItsEnter) {
  PtySession session(moonrattleBinary());
  reachTheQuestion(session);
  session.send("\xff\xfe\xc3\x28\xa0\xa1\x80\xbf\xed\xa0\x80\r");
  EXPECT_TRUE(session.waitFor("DOST THOU WANT THE JOB", 5s)) << session.output();
  session.send("y\r");
  EXPECT_TRUE(session.waitFor(livingRoom, 5s)) << session.output();
}

TEST(TerminalWire, AnUnknownSequenceOfFortyBytesTypesNothing) {
  PtySession session(moonrattleBinary());
  reachTheQuestion(session);
  std::string sequence = "\x1b[";
  for (int parameter = 1; parameter <= 20; ++parameter) sequence += std::to_string(parameter) + ";";
  sequence.back() = 'm';
  session.send(sequence + "y\r");
  EXPECT_TRUE(session.waitFor(livingRoom, 5s)) << session.output();
  EXPECT_EQ(session.output().find("DOST THOU"), std::string::npos) << session.output();
}

// The shell reads a line right after the game: what was typed during the
// game's last pause must be that line, whole.
TEST(TerminalWire, KeysTypedDuringTheLastPauseReachTheShell) {
  struct Case {
    const char* what;
    const char* answer;  // at the question, then whatever leads to the end
    const char* quit;
    const char* pauseBegun;
  };
  const Case cases[] = {
      {"after quitting", "y\r", "q\r", "Available now!"},
      {"after refusing the job", "n\r", "", "A wise decision."},
  };
  for (const Case& test : cases) {
    PtySession session(moonrattleBinary() + "; read line; echo \"[$line]\"");
    reachTheQuestion(session);
    session.send(test.answer);
    if (*test.quit != '\0') {
      ASSERT_TRUE(session.waitFor(livingRoom)) << test.what << session.output();
      ASSERT_TRUE(session.waitFor(">")) << test.what;
      session.send(test.quit);
    }
    ASSERT_TRUE(session.waitFor(test.pauseBegun, 5s)) << test.what << session.output();
    session.send("echo one\r");
    EXPECT_TRUE(session.waitFor("[echo one]", 5s)) << test.what << ": " << session.output();
  }
}

}  // namespace
