/*
 * Turns the arguments into one ArgumentsAnswer and leaves the printing and exiting to the caller.
 * A single pass either returns early, with help, version or a complaint, or reaches the end with
 * an answer that lets the game start. The platform passed in selects the help text, which a
 * complaint also carries, and decides whether /? is understood.
 */
#include "app/program_arguments.h"

namespace {

std::string helpText(ArgumentPlatform platform) {
  if (platform == ArgumentPlatform::windows) {
    return "Usage: moonrattle [--plain] [--help | /? | --version]\n"
           "An evening of babysitting in a twelve-room house: a text adventure.\n"
           "In a console window the game takes the whole window; without one, or\n"
           "with --plain, it writes plain lines of text and reads its commands line\n"
           "by line from standard input.\n"
           "\n"
           "  --plain     play in plain lines of text, even in a console window, for\n"
           "              screen readers and braille displays\n"
           "  --help, /?  display this help and exit\n"
           "  --version   output version information and exit\n"
           "\n"
           "How to play: README.txt, beside moonrattle.exe\n";
  }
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
  // All three macros must be string literals, because only adjacent literals merge into the one
  // text returned here.
  return "moonrattle " MOONRATTLE_VERSION "\n" MOONRATTLE_COPYRIGHT "\n" MOONRATTLE_LICENCE
         "\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

ArgumentsAnswer misuse(const std::string& complaint, ArgumentPlatform platform) {
  // The complaint and the full help go to standard error, leaving standard output empty.
  return {false, kMisuseStatus, "", "moonrattle: " + complaint + "\n" + helpText(platform)};
}

}  // namespace

ArgumentsAnswer readProgramArguments(const std::vector<std::string_view>& arguments,
                                     ArgumentPlatform platform) {
  // Read in order, as getopt reads them: --help and --version answer at
  // once and read no further, --plain is noted, anything else is refused.
  ArgumentsAnswer answer;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    const std::string_view option = *argument;
    // Elsewhere than on Windows "/?" has no leading dash, so it ends as an extra operand.
    const bool windowsHelp = platform == ArgumentPlatform::windows && option == "/?";
    // This returns a fresh answer, so a --plain noted earlier is dropped: "--plain --help" only
    // prints the help, and "--bogus --help" is refused before reaching here.
    if (option == "--help" || windowsHelp) return {false, 0, helpText(platform), ""};
    if (option == "--version") return {false, 0, versionText(), ""};
    if (option == "--plain") {
      // Repeating --plain is harmless, and reading goes on so that a later bad argument is still
      // refused.
      answer.plainStream = true;
      continue;
    }
    if (option == "--") {
      // Only operands may follow, and the game takes none.
      if (argument + 1 == arguments.end()) break;
      // The check above guarantees that argument[1] exists. Whatever follows -- counts as an
      // operand, so "-- --plain" complains of '--plain'.
      return misuse("extra operand '" + std::string(argument[1]) + "'", platform);
    }
    // A lone "-" or an empty argument is not an option and is refused below as an operand.
    if (option.size() > 1 && option.starts_with('-')) {
      return misuse("unrecognized option '" + std::string(option) + "'", platform);
    }
    return misuse("extra operand '" + std::string(option) + "'", platform);
  }
  // Reached with no arguments, or after nothing but --plain and a closing --; playGame still has
  // its default, true.
  return answer;
}
