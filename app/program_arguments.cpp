#include "app/program_arguments.h"

namespace {

std::string helpText(ArgumentPlatform platform) {
  if (platform == ArgumentPlatform::windows) {
    return "Usage: moonrattle [--help | /? | --version]\n"
           "An evening of babysitting in a twelve-room house: a text adventure.\n"
           "In a console window the game takes the whole window; without one it\n"
           "reads its commands line by line from standard input.\n"
           "\n"
           "  --help, /?  display this help and exit\n"
           "  --version   output version information and exit\n"
           "\n"
           "How to play: README.txt, beside moonrattle.exe\n";
  }
  return "Usage: moonrattle [--help | --version]\n"
         "An evening of babysitting in a twelve-room house: a text adventure.\n"
         "In a terminal the game takes the whole screen; without one it reads\n"
         "its commands line by line from standard input.\n"
         "\n"
         "  --help     display this help and exit\n"
         "  --version  output version information and exit\n"
         "\n"
         "How to play: man 6 moonrattle\n";
}

std::string versionText() {
  return "moonrattle " MOONRATTLE_VERSION
         "\n"
         "Copyright (C) 2026 The Moonrattle developers\n"
         "License MIT: <https://opensource.org/licenses/MIT>\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

ArgumentsAnswer misuse(const std::string& complaint, ArgumentPlatform platform) {
  return {false, kMisuseStatus, "", "moonrattle: " + complaint + "\n" + helpText(platform)};
}

}  // namespace

ArgumentsAnswer readProgramArguments(const std::vector<std::string_view>& arguments, ArgumentPlatform platform) {
  if (arguments.empty()) return {};
  // The first argument decides, as with getopt: --help and --version read no
  // further, and anything else is refused.
  const std::string_view first = arguments.front();
  const bool windowsHelp = platform == ArgumentPlatform::windows && first == "/?";
  if (first == "--help" || windowsHelp) return {false, 0, helpText(platform), ""};
  if (first == "--version") return {false, 0, versionText(), ""};
  if (first == "--") {
    // Only operands may follow, and the game takes none.
    if (arguments.size() == 1) return {};
    return misuse("extra operand '" + std::string(arguments[1]) + "'", platform);
  }
  if (first.size() > 1 && first.starts_with('-')) {
    return misuse("unrecognized option '" + std::string(first) + "'", platform);
  }
  return misuse("extra operand '" + std::string(first) + "'", platform);
}
