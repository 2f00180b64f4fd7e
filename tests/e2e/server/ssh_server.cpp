/*
 * Starts an sshd as a child process on a loopback port and waits until that port accepts a
 * connection; the destructor then ends the child and what runs below it. The process tree is read
 * from /proc by descendants(), on which both games() and the teardown rely. The constructor sets
 * the scratch directory, port and process id that the other methods read. client() only builds a
 * command line, while settingsFor() runs one through runCommand().
 */
#include "tests/e2e/server/ssh_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

// A file that cannot be opened gives an empty string, so a process that has vanished simply has no
// children in descendants().
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

sockaddr_in loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// A port no one listens on now, as the kernel picks one.
int freePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 lets the kernel choose; getsockname then writes the chosen port back into address.
  sockaddr_in address = loopback(0);
  socklen_t size = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    close(fd);
    throw std::runtime_error("no free port");
  }
  close(fd);
  return ntohs(address.sin_port);
}

bool accepts(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = loopback(port);
  const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return connected;
}

std::string executableOf(pid_t pid) {
  std::error_code error;
  auto target = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
  return error ? std::string() : target.string();
}

// The processes of a tree, ended by their ids: politely, then for sure.
void endTree(pid_t root) {
  // The tree is listed before any signal goes out: once a parent dies, its children are reparented
  // and can't be found from root.
  std::vector<pid_t> tree = descendants(root);
  tree.insert(tree.begin(), root);
  for (pid_t pid : tree) kill(pid, SIGTERM);
  const auto until = std::chrono::steady_clock::now() + 5s;
  while (waitpid(root, nullptr, WNOHANG) == 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(20ms);
  for (pid_t pid : tree) kill(pid, SIGKILL);
  // Reaps root if it needed SIGKILL; if the loop already reaped it, this fails at once without
  // blocking.
  waitpid(root, nullptr, 0);
}

}  // namespace

// Depth first, each child before its own children: if 10 has 11 and 12, and 11 has 13, the result
// is 11, 13, 12.
std::vector<pid_t> descendants(pid_t pid) {
  std::vector<pid_t> found;
  std::istringstream children(
      readFile("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children"));
  pid_t child = 0;
  while (children >> child) {
    found.push_back(child);
    for (pid_t below : descendants(child)) found.push_back(below);
  }
  return found;
}

CommandResult runCommand(const std::string& command, std::chrono::seconds limit) {
  // The command stands within single quotes, so it must contain none itself. At the limit timeout
  // sends SIGTERM, and SIGKILL 5 seconds later if needed.
  const std::string bounded =
      "timeout -k 5 " + std::to_string(limit.count()) + " sh -c '" + command + "' 2>/dev/null";
  FILE* pipe = popen(bounded.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run: " + command);
  CommandResult result;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

bool runningAsRoot() { return geteuid() == 0; }

SshServer::SshServer() : SshServer(Options{}) {}

SshServer::SshServer(const Options& options) {
  std::string pattern = (std::filesystem::temp_directory_path() / "moonrattle-sshd-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch directory");
  work_ = pattern;
  port_ = freePort();

  std::vector<std::string> arguments{MOONRATTLE_TEST_SSHD, work_.string(), "127.0.0.1", std::to_string(port_),
                                     MOONRATTLE_BINARY};
  arguments.insert(arguments.end(), options.sshdOptions.begin(), options.sshdOptions.end());
  const std::string logPath = (work_ / "sshd.log").string();
  sshd_ = fork();
  if (sshd_ == 0) {
    // Set after the fork, so the test's own environment stays unchanged.
    setenv("SESSION_OVERRIDES", options.sessionOverrides.c_str(), 1);
    if (freopen(logPath.c_str(), "w", stderr) == nullptr) _exit(127);
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only if execv fails; _exit skips the exit handlers and stdio buffers copied from the
    // test process.
    _exit(127);
  }
  const auto until = std::chrono::steady_clock::now() + 20s;
  while (!accepts(port_)) {
    // A nonzero result means the child is no longer running, so a failed start is reported without
    // waiting out the 20 seconds.
    if (waitpid(sshd_, nullptr, WNOHANG) != 0 || std::chrono::steady_clock::now() > until)
      throw std::runtime_error("sshd did not start:\n" + log());
    std::this_thread::sleep_for(20ms);
  }
}

SshServer::~SshServer() {
  endTree(sshd_);
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(work_, ignored);
}

std::string SshServer::client(const std::string& options, const std::string& command) const {
  // ssh keeps the first value it reads: the test's options come first.
  return "ssh -F /dev/null " + options + " -p " + std::to_string(port_) +
         " -o StrictHostKeyChecking=no -o UserKnownHostsFile=/dev/null -o LogLevel=ERROR -o BatchMode=yes " +
         testAccount + "@127.0.0.1 " + command;
}

std::string SshServer::settingsFor(const std::string& user) const {
  // -C describes the connection against which sshd evaluates Match blocks. Only the output is
  // returned, so a failed run shows as missing lines.
  return runCommand("/usr/sbin/sshd -T -f " + (work_ / "sshd_config").string() + " -C user=" + user +
                    ",host=player.example,addr=127.0.0.1")
      .output;
}

std::vector<pid_t> SshServer::games() const {
  std::vector<pid_t> found;
  // /proc gives the resolved path of the executable, so MOONRATTLE_BINARY must be absolute and
  // free of symlinks to match.
  for (pid_t pid : descendants(sshd_))
    if (executableOf(pid) == MOONRATTLE_BINARY) found.push_back(pid);
  return found;
}

std::string SshServer::log() const { return readFile(work_ / "sshd.log"); }
