#include "app/program_arguments.h"

#include <algorithm>
#include <cctype>

namespace {

std::string helpText(ArgumentPlatform platform) {
  if (platform == ArgumentPlatform::windows) {
    return "Usage: moonrattle [--plain] [--transcript FILE] [--help | /? | --version]\n"
           "An evening of babysitting in a twelve-room house: a text adventure.\n"
           "In a console window the game takes the whole window; without one, or\n"
           "with --plain, it writes plain lines of text and reads its commands line\n"
           "by line from standard input.\n"
           "\n"
           "  --plain            play in plain lines of text, even in a console\n"
           "                     window, for screen readers and braille displays\n"
           "  --transcript FILE  also append the game's lines and the lines typed\n"
           "                     to FILE, as plain text\n"
           "  --help, /?         display this help and exit\n"
           "  --version          output version information and exit\n"
           "\n"
           "Each option may also be written with a slash (/plain, /transcript FILE,\n"
           "/help or /h, /version), in capitals or not.\n"
           "How to play: README.txt, beside moonrattle.exe\n";
  }
  return "Usage: moonrattle [--plain] [--transcript FILE] [--help | --version]\n"
         "An evening of babysitting in a twelve-room house: a text adventure.\n"
         "In a terminal the game takes the whole screen; without one, or with\n"
         "--plain, it writes plain lines of text and reads its commands line by\n"
         "line from standard input.\n"
         "\n"
         "  --plain            play in plain lines of text, even in a terminal, for\n"
         "                     screen readers and braille displays\n"
         "  --transcript FILE  also append the game's lines and the lines typed to\n"
         "                     FILE, as plain text\n"
         "  --help             display this help and exit\n"
         "  --version          output version information and exit\n"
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
  return {false, kMisuseStatus, "", "moonrattle: " + complaint + "\n" + helpText(platform),
          false, std::nullopt};
}

// The option an argument names, in its GNU spelling (--help), with the value
// it carries after '=' (or ':' on Windows). On Windows the slash spellings
// and -? are the same options, and case does not matter, as for Windows'
// own commands. Anything else comes back as it stands.
struct Option {
  std::string name;
  std::optional<std::string> value;
};

Option optionOf(std::string_view argument, ArgumentPlatform platform) {
  std::string name(argument);
  std::optional<std::string> value;
  const bool windows = platform == ArgumentPlatform::windows;
  const bool slash = windows && name.size() > 1 && name.front() == '/';
  if (name.starts_with("--") || slash) {
    const std::size_t separator = name.find_first_of(slash ? ":=" : "=");
    if (separator != std::string::npos) {
      value = name.substr(separator + 1);
      name.erase(separator);
    }
  }
  if (!windows) return {name, value};
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (slash) name = "--" + name.substr(1);
  if (name == "--?" || name == "-?" || name == "--h") name = "--help";
  return {name, value};
}

// An argument the game does not take: an option it does not know, or an
// operand.
ArgumentsAnswer refused(std::string_view argument, ArgumentPlatform platform) {
  if (argument.size() > 1 && argument.starts_with('-')) {
    return misuse("unrecognized option '" + std::string(argument) + "'", platform);
  }
  return misuse("extra operand '" + std::string(argument) + "'", platform);
}

}  // namespace

ArgumentsAnswer readProgramArguments(const std::vector<std::string_view>& arguments,
                                     ArgumentPlatform platform) {
  // Read in order, as getopt reads them: --help and --version answer at
  // once and read no further, --plain and --transcript are noted, anything
  // else is refused.
  ArgumentsAnswer answer;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    const Option option = optionOf(*argument, platform);
    // Only --transcript takes a value; --help=yes is no option of the game.
    if (option.value && option.name != "--transcript") return refused(*argument, platform);
    if (option.name == "--help") return {false, 0, helpText(platform), "", false, std::nullopt};
    if (option.name == "--version") return {false, 0, versionText(), "", false, std::nullopt};
    if (option.name == "--plain") {
      answer.plainStream = true;
      continue;
    }
    if (option.name == "--transcript") {
      if (option.value) {
        answer.transcriptPath = *option.value;
      } else if (argument + 1 != arguments.end()) {
        answer.transcriptPath = std::string(*++argument);
      } else {
        return misuse("option '" + std::string(*argument) + "' requires an argument", platform);
      }
      if (answer.transcriptPath->empty()) return misuse("the transcript's file name is empty", platform);
      continue;
    }
    if (option.name == "--") {
      // Only operands may follow, and the game takes none.
      if (argument + 1 == arguments.end()) break;
      return misuse("extra operand '" + std::string(argument[1]) + "'", platform);
    }
    return refused(*argument, platform);
  }
  return answer;
}
