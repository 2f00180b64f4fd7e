/*
 * Turns the arguments into a status and two texts, or a default answer when there are none; it
 * prints nothing itself. The first argument settles the outcome, except that after -- the second
 * one does, so "--help junk" still answers with the help.
 */
#include "app/command_line.h"

namespace {

std::string helpText() {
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
  // The version macro has to expand to a string literal, since it is joined to its neighbours at
  // compile time.
  return "moonrattle " MOONRATTLE_VERSION
         "\n"
         "Copyright (C) 2026 The Moonrattle developers\n"
         "License MIT: <https://opensource.org/licenses/MIT>\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

CommandLineAnswer misuse(const std::string& complaint) {
  return {false, kMisuseStatus, "", "moonrattle: " + complaint + "\n" + helpText()};
}

}  // namespace

CommandLineAnswer readCommandLine(const std::vector<std::string_view>& arguments) {
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    if (*argument == "--help") return {false, 0, helpText(), ""};
    if (*argument == "--version") return {false, 0, versionText(), ""};
    if (*argument == "--") {
      // Only operands may follow, and the game takes none.
      if (++argument == arguments.end()) break;
      return misuse("extra operand '" + std::string(*argument) + "'");
    }
    // The size test keeps a lone "-" out of the options: "-x" is an unrecognized option, while "-"
    // and an empty argument fall through to extra operand.
    if (argument->starts_with("-") && argument->size() > 1) {
      return misuse("unrecognized option '" + std::string(*argument) + "'");
    }
    return misuse("extra operand '" + std::string(*argument) + "'");
  }
  return {};
}
