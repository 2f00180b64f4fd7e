#pragma once
// The program's arguments. The game takes two options, --plain and
// --transcript FILE; like any GNU program it answers --help and --version,
// and refuses everything else before it touches the terminal. On Windows the
// options may also be spelt as Windows programs spell them (/?, -?, /h,
// /help, /version, /plain, /transcript), in any case.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ArgumentsAnswer {
  bool playGame = true;  // otherwise print the texts and exit with status
  int status = 0;
  std::string standardOutput;
  std::string standardError;
  bool plainStream = false;  // --plain: the game as plain lines, even in a terminal
  // --transcript FILE: the file the game's lines are appended to.
  std::optional<std::string> transcriptPath;
};

// Misuse of the command line exits with 2, as GNU programs do.
inline constexpr int kMisuseStatus = 2;

// The platform the program is built for, as far as its arguments go (the
// build says which: app/CMakeLists.txt). On Windows the help also names the
// Windows spellings and points to the README beside the program rather than
// a manual page.
enum class ArgumentPlatform { posix, windows };

// arguments: argv without the program's name.
ArgumentsAnswer readProgramArguments(const std::vector<std::string_view>& arguments,
                                     ArgumentPlatform platform = ArgumentPlatform::posix);
