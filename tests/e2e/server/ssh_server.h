#pragma once
// The package's sshd on a loopback port, for a test (test-sshd beside this
// file makes the copy of its configuration), and the ssh client's command
// lines that reach it. The server and every session it started are ended
// when the object goes, by their process ids.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

using namespace std::chrono_literals;

class SshServer {
 public:
  struct Options {
    std::string sessionOverrides;          // lines for session.conf, e.g. "time_limit=3s"
    std::vector<std::string> sshdOptions;  // e.g. {"-o", "LoginGraceTime=2"}
  };

  SshServer();
  explicit SshServer(const Options& options);
  ~SshServer();
  SshServer(const SshServer&) = delete;
  SshServer& operator=(const SshServer&) = delete;

  int port() const { return port_; }
  // `ssh` with the test's own settings and `options`, the account at the
  // server, and `command` to run there: a shell command line.
  std::string client(const std::string& options, const std::string& command = "") const;
  // sshd's settings for a connection of `user`, as it resolves them from
  // the copy of the package's file (sshd -T): "keyword value" lines.
  std::string settingsFor(const std::string& user) const;

  // The games the server's sessions run now.
  std::vector<pid_t> games() const;
  std::string log() const;  // what sshd wrote

 private:
  std::filesystem::path work_;
  int port_ = 0;
  pid_t sshd_ = -1;
};

// Every process below `pid` (children, their children, ...).
std::vector<pid_t> descendants(pid_t pid);
// The shell command's status and standard output (standard error to
// /dev/null), the command ended after `limit` at the latest.
struct CommandResult {
  int status = -1;
  std::string output;
};
CommandResult runCommand(const std::string& command, std::chrono::seconds limit = 30s);
// The tests' account, as tests/e2e/server/test-account makes it.
inline constexpr const char* testAccount = "moonrattle-test";
bool runningAsRoot();
