#pragma once
// Standard input and output for the game as a plain stream of lines, as on
// any other machine: UTF-8 text, lines in and lines out. A file or a pipe is
// read byte for byte (lines ending in CR LF or LF, no Ctrl+Z taken for the
// end of a file) and written with CR LF line ends, as Windows' text files
// have them; a console window is read a line at a time
// as it edits and echoes the line itself (ReadConsoleW, Ctrl+Z and Enter
// end the input) and written in UTF-16 (WriteConsoleW), whatever its code
// page. Ctrl+C and Ctrl+Break end the game as SIGINT does elsewhere (status
// 130), the window's closing as a hang-up does (129).

#include <windows.h>

#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>

class StandardStreams {
 public:
  StandardStreams();
  ~StandardStreams();
  StandardStreams(const StandardStreams&) = delete;
  StandardStreams& operator=(const StandardStreams&) = delete;

  std::istream& in() { return *in_; }
  std::ostream& out() { return *out_; }
  // Both ends are one terminal that shows the lines typed into it itself: a
  // console window, or the terminal of Cygwin or MSYS2 (mintty, Git Bash).
  bool terminalEchoes() const { return terminalEchoes_; }

 private:
  std::unique_ptr<std::streambuf> inBuffer_;
  std::unique_ptr<std::streambuf> outBuffer_;
  std::unique_ptr<std::istream> consoleIn_;
  std::unique_ptr<std::ostream> consoleOut_;
  std::istream* in_;
  std::ostream* out_;
  bool terminalEchoes_ = false;
};
