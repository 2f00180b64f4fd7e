#pragma once
// The real binary in a real terminal emulator: a private tmux server runs it
// in a pane of a given size, the test types with send-keys and reads the
// screen with capture-pane. The program runs inside a small shell script that
// records `stty -g` before and after it and its exit status, then keeps the
// pane open so that the last screen can still be read.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace std::chrono_literals;

class TmuxSession {
 public:
  struct Options {
    int width = 80;
    int height = 25;
    std::string term = "tmux-256color";  // TERM inside the pane
    std::string environment;             // e.g. "LANG=C.UTF-8 " put before the command
  };

  explicit TmuxSession(std::string command);
  TmuxSession(std::string command, Options options);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  void sendKeys(const std::vector<std::string>& keys);  // tmux key names: "Enter", "C-c", "Left", ...
  void sendText(std::string_view text);                 // literal characters
  void typeLine(std::string_view text);                 // literal text, then Enter

  std::vector<std::string> capture() const;         // the pane's rows, plain text
  std::vector<std::string> captureEscapes() const;  // with colour escape sequences (-e)
  std::string screenText() const;                   // capture() joined with newlines

  // Polls the screen until `ready` holds or `timeout` passes.
  bool waitFor(const std::function<bool(const std::vector<std::string>&)>& ready,
               std::chrono::milliseconds timeout = 30s) const;
  bool waitForText(std::string_view text, std::chrono::milliseconds timeout = 30s) const;

  // The program's exit status once it has ended (waits up to `timeout`).
  std::optional<int> waitForExit(std::chrono::milliseconds timeout = 30s) const;
  std::string sttyBefore() const;
  std::string sttyAfter() const;

  void resize(int width, int height);
  void kill();                                           // the terminal goes away: kill-session
  std::optional<int> programPid() const;                 // the command it runs, while it runs
  std::string tmux(const std::string& arguments) const;  // any other tmux command

 private:
  int panePid() const;  // the shell running the script

  std::filesystem::path dir_;
  std::string socket_;
};

// A process's state letter from /proc (R, S, T when stopped, Z when ended but
// not yet reaped), or '\0' once it is gone.
char processState(int pid);

// The game's binary, as built.
std::string moonrattleBinary();
