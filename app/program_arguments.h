#pragma once
// The program's arguments. The game takes one option, --plain; like any GNU
// program it answers --help and --version, and refuses everything else before
// it touches the terminal. On Windows `/?` asks for the help too, as it does
// of every Windows program.

#include <string>
#include <string_view>
#include <vector>

struct ArgumentsAnswer {
  bool playGame = true;  // otherwise print the texts and exit with status
  int status = 0;
  std::string standardOutput;
  std::string standardError;
  bool plainStream = false;  // --plain: the game as plain lines, even in a terminal
};

// Misuse of the command line exits with 2, as GNU programs do.
inline constexpr int kMisuseStatus = 2;

// The platform the program is built for, as far as its arguments go (the
// build says which: app/CMakeLists.txt). On Windows the help also names /?
// and points to the README beside the program rather than a manual page.
enum class ArgumentPlatform { posix, windows };

// arguments: argv without the program's name.
ArgumentsAnswer readProgramArguments(const std::vector<std::string_view>& arguments,
                                     ArgumentPlatform platform = ArgumentPlatform::posix);
