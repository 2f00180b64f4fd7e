/*
 * Runs a command in a tmux pane and talks to it by starting one tmux client process per request.
 * The constructor writes a shell script into a temporary directory of the session's own and starts
 * it on a private socket. Keys and screen contents then pass through tmux, while the exit status
 * and terminal settings come back as files the script leaves in that directory. Waiting is done by
 * polling, every 20 ms.
 */
#include "tests/support/tmux_session.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

// Blocks until the command closes its output. Only standard output is collected, and the command's
// own exit status is dropped.
std::string run(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run: " + command);
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), n);
  pclose(pipe);
  return output;
}

// Makes one shell word of any text: a quote inside closes the string, adds an escaped quote and
// opens it again, so it's becomes 'it'\''s'.
std::string quote(std::string_view text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

// Blank rows are kept, but the final newline adds none: "a\n\nb\n" gives three rows.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// A file that can't be opened reads as an empty string, which processState and programPid rely on
// for a process that has gone.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace

std::string moonrattleBinary() { return MOONRATTLE_BINARY; }

TmuxSession::TmuxSession(std::string command) : TmuxSession(std::move(command), Options{}) {}

TmuxSession::TmuxSession(std::string command, Options options) {
  static std::atomic<int> counter{0};
  // The process id keeps parallel test programs apart, the counter the sessions within one
  // program.
  std::string name = "moonrattle-e2e-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  dir_ = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(dir_);
  socket_ = name;

  std::string d = dir_.string();
  // The order of the script's lines matters. The exit status is taken right after the command,
  // before another one replaces it, and is moved to its final name last: once "status" exists it
  // is complete, and "after" has been written too. The closing exec turns the shell into sleep
  // under the same process id.
  std::ofstream script(dir_ / "run.sh");
  // tmux sets TERM in a pane from its own default-terminal, whatever new-session's -e says.
  script << "export TERM=" << quote(options.term) << "\n"
         << "stty -g > " << quote(d + "/before") << "\n"
         << options.environment << command << "\n"
         << "echo $? > " << quote(d + "/status.tmp") << "\n"
         << "stty -g > " << quote(d + "/after") << "\n"
         << "mv " << quote(d + "/status.tmp") << " " << quote(d + "/status") << "\n"
         << "exec sleep 100000\n";
  // Flushes the script to disk before tmux starts a shell on it.
  script.close();

  // An empty configuration file keeps the user's own tmux settings out of the test.
  tmux("-f /dev/null new-session -d -x " + std::to_string(options.width) + " -y " +
       std::to_string(options.height) + " -e TERM=" + options.term + " " +
       quote("sh " + (dir_ / "run.sh").string()));
  // The status line would take a row from the pane.
  tmux("set-option -g status off");
  // The pane's size must be exactly the window's, whatever the client.
  tmux("resize-window -x " + std::to_string(options.width) + " -y " + std::to_string(options.height));
}

TmuxSession::~TmuxSession() {
  // The server may already be gone after kill(), so its complaint is discarded. It is stopped
  // before its directory is removed, and the error_code overload keeps a failed removal from
  // throwing out of the destructor.
  run("tmux -L " + socket_ + " kill-server 2>/dev/null");
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

// Error messages are merged into the result, so a failed command shows up in the returned text.
std::string TmuxSession::tmux(const std::string& arguments) const {
  return run("tmux -L " + socket_ + " " + arguments + " 2>&1");
}

void TmuxSession::sendKeys(const std::vector<std::string>& keys) {
  std::string line = "send-keys";
  for (const auto& key : keys) line += " " + quote(key);
  tmux(line);
}

// With -l tmux takes the text literally: "Enter" is typed as five letters, not pressed as a key.
void TmuxSession::sendText(std::string_view text) { tmux("send-keys -l " + quote(text)); }

void TmuxSession::typeLine(std::string_view text) {
  if (!text.empty()) sendText(text);
  sendKeys({"Enter"});
}

std::vector<std::string> TmuxSession::capture() const { return splitLines(tmux("capture-pane -p")); }

std::vector<std::string> TmuxSession::captureEscapes() const {
  return splitLines(tmux("capture-pane -p -e"));
}

std::string TmuxSession::screenText() const { return tmux("capture-pane -p"); }

bool TmuxSession::waitFor(const std::function<bool(const std::vector<std::string>&)>& ready,
                          std::chrono::milliseconds timeout) const {
  auto until = std::chrono::steady_clock::now() + timeout;
  while (true) {
    // The screen is looked at before the clock, so even a zero timeout gets one try.
    if (ready(capture())) return true;
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(20ms);
  }
}

bool TmuxSession::waitForText(std::string_view text, std::chrono::milliseconds timeout) const {
  return waitFor(
      [&](const std::vector<std::string>& rows) {
        for (const auto& row : rows)
          if (row.find(text) != std::string::npos) return true;
        return false;
      },
      timeout);
}

std::optional<int> TmuxSession::waitForExit(std::chrono::milliseconds timeout) const {
  auto until = std::chrono::steady_clock::now() + timeout;
  while (!std::filesystem::exists(dir_ / "status")) {
    if (std::chrono::steady_clock::now() > until) return std::nullopt;
    std::this_thread::sleep_for(20ms);
  }
  return std::stoi(readFile(dir_ / "status"));
}

std::string TmuxSession::sttyBefore() const { return readFile(dir_ / "before"); }
std::string TmuxSession::sttyAfter() const { return readFile(dir_ / "after"); }

void TmuxSession::resize(int width, int height) {
  tmux("resize-window -x " + std::to_string(width) + " -y " + std::to_string(height));
}

void TmuxSession::kill() { tmux("kill-server"); }

int TmuxSession::panePid() const { return std::stoi(tmux("display-message -p '#{pane_pid}'")); }

// Takes the first child the pane's shell has at this moment. Once the script has reached its final
// sleep there is none, and the result is empty.
std::optional<int> TmuxSession::programPid() const {
  const std::string shell = std::to_string(panePid());
  std::istringstream children(readFile("/proc/" + shell + "/task/" + shell + "/children"));
  int pid = 0;
  if (children >> pid) return pid;
  return std::nullopt;
}

char processState(int pid) {
  // /proc/<pid>/stat: "pid (name) state ..."; the name may hold spaces.
  const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
  // The last parenthesis is the one that ends the name, even if the name holds others: in "12 (a)
  // b) S" it is at index 8, and the state letter at 10.
  const auto close = stat.rfind(')');
  if (close == std::string::npos || close + 2 >= stat.size()) return '\0';
  return stat[close + 2];
}
