#include "app/program_arguments.h"

namespace {

std::string helpText() {
  return "Usage: moonrattle [--plain] [--help | --version]\n"
         "An evening of babysitting in a twelve-room house: a text adventure.\n"
         "In a terminal the game takes the whole screen; without one, or with\n"
         "--plain, it writes plain lines of text and reads its commands line by\n"
         "line from standard input.\n"
         "\n"
         "  --plain    play in plain lines of text, even in a terminal, for screen\n"
         "             readers and braille displays\n"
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

ArgumentsAnswer misuse(const std::string& complaint) {
  return {false, kMisuseStatus, "", "moonrattle: " + complaint + "\n" + helpText()};
}

}  // namespace

ArgumentsAnswer readProgramArguments(const std::vector<std::string_view>& arguments) {
  // Read in order, as getopt reads them: --help and --version answer at
  // once and read no further, --plain is noted, anything else is refused.
  ArgumentsAnswer answer;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    const std::string_view option = *argument;
    if (option == "--help") return {false, 0, helpText(), ""};
    if (option == "--version") return {false, 0, versionText(), ""};
    if (option == "--plain") {
      answer.plainStream = true;
      continue;
    }
    if (option == "--") {
      // Only operands may follow, and the game takes none.
      if (argument + 1 == arguments.end()) break;
      return misuse("extra operand '" + std::string(argument[1]) + "'");
    }
    if (option.size() > 1 && option.starts_with('-')) {
      return misuse("unrecognized option '" + std::string(option) + "'");
    }
    return misuse("extra operand '" + std::string(option) + "'");
  }
  return answer;
}
