// The game over ssh, end to end: the package's sshd configuration run by a
// real sshd on a loopback port, a real ssh client (in tmux where it needs a
// terminal), and the tests' account in place of the package's play account.
//   - whatever the client asks to run, a terminal gets the game, and no
//     terminal gets one line that says so (after the banner);
//   - the player's TERM, size and locale, and a TERM the server lacks;
//   - no forwarding of any kind; nothing of the player's runs;
//   - each game runs under its session's limits, and does not run when it
//     needs more memory than they give; the time limit ends a session;
//   - an idle session, a connection that does not log in, a hang-up: each
//     ends the game.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/server/ssh_server.h"
#include "tests/support/expected_lines.h"
#include "tests/support/opening_steps.h"
#include "tests/support/tmux_session.h"

namespace {

const std::string noTerminal = "Moonrattle is played in a terminal: connect with ssh -t (no command).\n";

class SshEndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    if (!runningAsRoot()) GTEST_SKIP() << "sshd needs root to log a player in";
    if (access("/usr/sbin/sshd", X_OK) != 0 || access("/usr/bin/ssh", X_OK) != 0)
      GTEST_SKIP() << "no OpenSSH server and client: tools/install-deps --server";
  }
};

bool answered(TmuxSession& session, const std::string& command, const std::string& answer) {
  session.typeLine(command);
  return session.waitForText(answer, 10s);
}

bool noGameLeft(const SshServer& server, std::chrono::seconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!server.games().empty()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

TEST_F(SshEndToEnd, ATerminalPlaysTheGameWhateverTheClientAsksToRun) {
  SshServer server;
  for (const std::string command : {"", "ls /", "/bin/sh -i"}) {
    SCOPED_TRACE("ssh -tt ... " + command);
    TmuxSession session(server.client("-tt", command));
    ASSERT_NO_FATAL_FAILURE(takeTheJob(session));
    EXPECT_TRUE(answered(session, "e", expected::blocked)) << session.screenText();
    // Ctrl+Z: with no shell to come back to, the game goes on.
    session.sendKeys({"C-z"});
    EXPECT_TRUE(answered(session, "n", expected::room[eastHall][0])) << session.screenText();
    session.typeLine("Q");
    EXPECT_TRUE(session.waitForText(expected::farewell)) << session.screenText();
    EXPECT_EQ(session.waitForExit(10s), 0) << session.screenText();
  }
  EXPECT_TRUE(noGameLeft(server, 10s));
}

// The player's terminal, as ssh tells the server of it: its TERM, its size,
// and the locale the client sends, if any (a UTF-8 one, even one the server
// lacks, or none at all, gives code page 437 as Unicode; any other, ASCII
// look-alikes).
TEST_F(SshEndToEnd, ThePlayersTerminalTypeSizeAndLocale) {
  SshServer server;
  struct Case {
    std::string term;
    int width, height;
    std::string locale;  // sent by the client as LANG; "" sends none
    std::string corner;  // the banner's top left corner on row 10 at 80 x 25; "" not looked at
  };
  const Case cases[] = {
      {"xterm-256color", 80, 25, "en_US.UTF-8", "\u250C"},
      {"screen", 80, 25, "C", "+"},
      {"tmux-256color", 80, 25, "", "\u250C"},
      {"vt100", 100, 30, "", ""},
      {"xterm", 80, 24, "fr_FR.ISO-8859-1", ""},
  };
  for (const auto& [term, width, height, locale, corner] : cases) {
    SCOPED_TRACE(term + " " + std::to_string(width) + "x" + std::to_string(height) + " " + locale);
    TmuxSession::Options options;
    options.width = width;
    options.height = height;
    options.term = term;
    options.environment = locale.empty() ? "" : "LANG=" + locale + " ";
    TmuxSession session(server.client(locale.empty() ? "-tt" : "-tt -o SendEnv=LANG"), options);
    if (!corner.empty()) {
      ASSERT_TRUE(session.waitFor([](const std::vector<std::string>& rows) {
        // The banner's top line, from column 13 (the title's lines are
        // drawn elsewhere).
        return rows.size() > 11 && rows[9].size() > 12 && rows[9].find_first_not_of(' ') == 12;
      })) << session.screenText();
      const std::string row = session.capture()[9];
      EXPECT_EQ(row.substr(12, corner.size()), corner) << row;
    }
    ASSERT_NO_FATAL_FAILURE(reachTheQuestion(session));
    session.typeLine("n");
    EXPECT_TRUE(session.waitForExit(30s).has_value()) << session.screenText();
  }
}

TEST_F(SshEndToEnd, ATerminalTheServerDoesNotKnowPlaysAsPlainLines) {
  SshServer server;
  TmuxSession::Options options;
  options.term = "no-such-terminal";
  TmuxSession session(server.client("-tt"), options);
  // Plain lines, which the terminal echoes: a key typed to cut a pause short
  // would stand in the answer's line, so the opening runs its course.
  ASSERT_TRUE(session.waitForText(expected::advert, 120s)) << session.screenText();
  session.typeLine("n");
  EXPECT_TRUE(session.waitForExit(30s).has_value()) << session.screenText();
}

TEST_F(SshEndToEnd, WithoutATerminalOneLineSaysSoAndNothingRuns) {
  SshServer server;
  struct Case {
    std::string options, command, output;
    int status;
  };
  const Case cases[] = {
      {"-T", "", noTerminal, 1},       {"", "ls /", noTerminal, 1}, {"-T", "cat /etc/passwd", noTerminal, 1},
      {"", "sh -c id", noTerminal, 1}, {"-s", "sftp", "", 255},  // no subsystem: refused
  };
  for (const auto& [options, command, output, status] : cases) {
    const CommandResult result = runCommand(server.client(options, command) + " </dev/null");
    EXPECT_EQ(result.output, output) << options << " " << command;
    EXPECT_EQ(result.status, status) << options << " " << command;
  }
  // Before logging in, the banner (which ssh shows from LogLevel INFO on).
  std::ifstream file(MOONRATTLE_SSH_BANNER);
  const std::string banner{std::istreambuf_iterator<char>(file), {}};
  ASSERT_FALSE(banner.empty());
  // (ssh's own note on the new host key may come first.)
  const std::string shown = runCommand(server.client("-T -o LogLevel=INFO") + " </dev/null 2>&1").output;
  EXPECT_TRUE(shown.ends_with(banner + noTerminal)) << shown;
}

TEST_F(SshEndToEnd, NoForwardingOfAnyKind) {
  SshServer server;
  const std::string target = "127.0.0.1:" + std::to_string(server.port());
  for (const std::string& options :
       {"-W " + target, "-N -o ExitOnForwardFailure=yes -R 0:" + target,
        "-N -o ExitOnForwardFailure=yes -R /tmp/moonrattle-forward.sock:" + target}) {
    EXPECT_EQ(runCommand(server.client(options) + " </dev/null").status, 255) << options;
  }
  // The rest as sshd resolves its settings for the account: every kind of
  // forwarding, the player's rc and environment, and what may log in.
  std::istringstream settings(server.settingsFor(testAccount));
  std::vector<std::string> lines;
  for (std::string line; std::getline(settings, line);) lines.push_back(line);
  for (const std::string expected :
       {"disableforwarding yes", "allowtcpforwarding no", "allowstreamlocalforwarding no",
        "allowagentforwarding no", "x11forwarding no", "permittunnel no", "gatewayports no",
        "permitlisten none", "permitopen none", "permituserrc no", "permituserenvironment no",
        "permitrootlogin no", "permitemptypasswords yes", "passwordauthentication yes",
        "kbdinteractiveauthentication no", "maxsessions 1"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
  }
  std::istringstream others(server.settingsFor("someone-else"));
  std::vector<std::string> otherLines;
  for (std::string line; std::getline(others, line);) otherLines.push_back(line);
  for (const std::string expected : {"permitemptypasswords no", "passwordauthentication no"})
    EXPECT_NE(std::find(otherLines.begin(), otherLines.end(), expected), otherLines.end()) << expected;
}

// "Max open files            24                   24                   files"
std::pair<std::string, std::string> limitOf(pid_t pid, const std::string& name) {
  std::ifstream limits("/proc/" + std::to_string(pid) + "/limits");
  for (std::string line; std::getline(limits, line);) {
    if (line.rfind(name, 0) != 0) continue;
    std::istringstream values(line.substr(name.size()));
    std::string soft, hard;
    values >> soft >> hard;
    return {soft, hard};
  }
  return {};
}

TEST_F(SshEndToEnd, TheGameRunsUnderItsSessionsLimits) {
  SshServer server({"memory_mib=96\ncpu_seconds=7\ncpu_seconds_hard=9\nopen_files=24", {}});
  TmuxSession session(server.client("-tt"));
  ASSERT_NO_FATAL_FAILURE(reachTheQuestion(session));
  const std::vector<pid_t> games = server.games();
  ASSERT_EQ(games.size(), 1u);
  const std::pair<std::string, std::pair<std::string, std::string>> cases[] = {
      {"Max address space", {"100663296", "100663296"}},
      {"Max cpu time", {"7", "9"}},
      {"Max open files", {"24", "24"}},
      {"Max core file size", {"0", "0"}},
      {"Max file size", {"0", "0"}},
  };
  for (const auto& [name, values] : cases) EXPECT_EQ(limitOf(games[0], name), values) << name;
}

TEST_F(SshEndToEnd, AGameThatNeedsMoreMemoryThanItsSessionHasDoesNotRun) {
  SshServer server({"memory_mib=4", {}});  // the game maps about 7 MiB
  TmuxSession session(server.client("-tt"));
  const std::optional<int> status = session.waitForExit(60s);
  ASSERT_TRUE(status.has_value()) << session.screenText();
  EXPECT_NE(*status, 0) << session.screenText();
  EXPECT_EQ(session.screenText().find("WANTED"), std::string::npos) << session.screenText();
  EXPECT_TRUE(noGameLeft(server, 10s));
}

TEST_F(SshEndToEnd, ASessionEndsAtItsTimeLimit) {
  SshServer server({"time_limit=3s", {}});
  TmuxSession session(server.client("-tt"));
  EXPECT_TRUE(session.waitForText("This session has lasted its 3s: goodbye.", 60s)) << session.screenText();
  EXPECT_EQ(session.waitForExit(10s), 124);
  EXPECT_TRUE(noGameLeft(server, 10s));
}

TEST_F(SshEndToEnd, AnIdleSessionIsClosed) {
  SshServer server({"", {"-o", "ChannelTimeout=session:*=2s"}});
  TmuxSession session(server.client("-tt"));
  ASSERT_NO_FATAL_FAILURE(reachTheQuestion(session));
  // Nothing more is typed and the game waits in silence.
  EXPECT_TRUE(session.waitForExit(60s).has_value()) << session.screenText();
  EXPECT_TRUE(noGameLeft(server, 10s));
}

TEST_F(SshEndToEnd, AHangUpEndsTheGameAtOnce) {
  SshServer server;
  TmuxSession session(server.client("-tt"));
  ASSERT_NO_FATAL_FAILURE(takeTheJob(session));
  ASSERT_EQ(server.games().size(), 1u);
  session.kill();  // the player's terminal, and with it ssh, goes away
  EXPECT_TRUE(noGameLeft(server, 10s));
}

// The server's side of a raw connection read until it closes, or `limit`.
bool closedWithin(int fd, std::chrono::seconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  char buffer[512];
  while (std::chrono::steady_clock::now() < until) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    if (read(fd, buffer, sizeof buffer) <= 0) return true;
  }
  return false;
}

TEST_F(SshEndToEnd, AConnectionThatDoesNotLogInIsClosed) {
  SshServer server({"", {"-o", "LoginGraceTime=2"}});
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(server.port()));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  EXPECT_TRUE(closedWithin(fd, 60s));
  close(fd);
}

}  // namespace
