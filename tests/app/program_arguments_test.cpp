/*
 * Checks how the program's argument list becomes an ArgumentsAnswer: play the game, print help or
 * version and succeed, or refuse with status 2. Every test calls readProgramArguments directly and
 * reads the returned fields, so nothing here starts a game or captures a stream. Called without a
 * platform, the function is expected to refuse Windows' spellings; the later tests pass
 * ArgumentPlatform explicitly to compare the two sets of rules. The expected usage text is mostly
 * taken from the --help answer of the same platform, so that a refusal and the help must agree to
 * the byte.
 */
#include "app/program_arguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Arguments = std::vector<std::string_view>;

// A game to be played has status 0 and both texts empty. A lone "--" ends the options and adds
// nothing, and giving --plain twice is the same as giving it once.
TEST(ProgramArguments, NoArgumentsOrPlainPlaysTheGame) {
  struct Case {
    Arguments arguments;
    bool plain;
  };
  const Case cases[] = {
      {{}, false},
      {{"--"}, false},
      {{"--plain"}, true},
      {{"--plain", "--"}, true},
      {{"--plain", "--plain"}, true},
      {{"--transcript", "evening.txt"}, false},
      {{"--plain", "--transcript=evening.txt"}, true},
  };
  for (const Case& c : cases) {
    // Names the row in a failure message. The EXPECT checks don't stop the loop, so one bad row
    // still lets the later ones run.
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const ArgumentsAnswer answer = readProgramArguments(c.arguments);
    EXPECT_TRUE(answer.playGame);
    EXPECT_EQ(answer.plainStream, c.plain);
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.standardOutput, "");
    EXPECT_EQ(answer.standardError, "");
  }
}

TEST(ProgramArguments, HelpPrintsTheUsageOnStandardOutput) {
  // The first option decides, as getopt would have it: what follows is not read.
  for (const Arguments& arguments :
       {Arguments{"--help"}, Arguments{"--help", "--bogus"}, Arguments{"--plain", "--help"}}) {
    // With --plain first, reading goes on and --help then decides; with --help first, the unknown
    // --bogus is never reached, so the status stays 0 instead of 2.
    const ArgumentsAnswer answer = readProgramArguments(arguments);
    EXPECT_FALSE(answer.playGame);
    EXPECT_EQ(answer.status, 0);
    EXPECT_TRUE(answer.standardOutput.starts_with(
        "Usage: moonrattle [--plain] [--transcript FILE] [--help | --version]\n"));
    // GNU's layout: the options two blanks in, their texts in one column.
    for (const char* option :
         {"\n  --plain            play in plain lines", "\n  --transcript FILE  also append the game's lines",
          "\n  --help             display this help",
          "\n  --version          output version information and exit\n"})
      EXPECT_NE(answer.standardOutput.find(option), std::string::npos) << option;
    EXPECT_EQ(answer.standardError, "");
  }
}

// PROJECT_VERSION must expand to a string literal, because it is joined to its neighbours at
// compile time. The newline right after it makes the match cover the whole first line, so a longer
// version number would fail.
TEST(ProgramArguments, VersionPrintsTheProjectVersionFirst) {
  const ArgumentsAnswer answer = readProgramArguments({"--version"});
  EXPECT_FALSE(answer.playGame);
  EXPECT_EQ(answer.status, 0);
  EXPECT_TRUE(answer.standardOutput.starts_with("moonrattle " PROJECT_VERSION "\n")) << answer.standardOutput;
  EXPECT_NE(answer.standardOutput.find("License MIT"), std::string::npos);
  EXPECT_EQ(answer.standardError, "");
}

TEST(ProgramArguments, AnythingElseIsMisuseWithTheUsageOnStandardError) {
  // Each refusal must be its one-line complaint followed by this whole text.
  const std::string usage = readProgramArguments({"--help"}).standardOutput;
  struct Case {
    Arguments arguments;
    std::string complaint;
  };
  // The first bad argument is the one named, exactly as typed, "=yes" included. A leading dash
  // makes an unrecognized option, but a lone "-", an empty string and whatever follows "--" are
  // operands. Names must be complete: "--versio" is not taken as short for --version, as
  // getopt_long would take it. A missing file name and an empty one get different complaints.
  const Case cases[] = {
      {{"--versio"}, "moonrattle: unrecognized option '--versio'\n"},
      {{"-h"}, "moonrattle: unrecognized option '-h'\n"},
      {{"--help=yes"}, "moonrattle: unrecognized option '--help=yes'\n"},
      {{"-"}, "moonrattle: extra operand '-'\n"},
      {{"save.dat"}, "moonrattle: extra operand 'save.dat'\n"},
      {{""}, "moonrattle: extra operand ''\n"},
      {{"--", "--help"}, "moonrattle: extra operand '--help'\n"},
      {{"--bogus", "--version"}, "moonrattle: unrecognized option '--bogus'\n"},
      {{"--plain", "--bogus"}, "moonrattle: unrecognized option '--bogus'\n"},
      {{"--plain=yes"}, "moonrattle: unrecognized option '--plain=yes'\n"},
      {{"--plain", "save.dat"}, "moonrattle: extra operand 'save.dat'\n"},
      {{"--", "--plain"}, "moonrattle: extra operand '--plain'\n"},
      {{"--transcript"}, "moonrattle: option '--transcript' requires an argument\n"},
      {{"--transcript="}, "moonrattle: the transcript's file name is empty\n"},
      {{"--transcript", ""}, "moonrattle: the transcript's file name is empty\n"},
      {{"--transcript", "a.txt", "b.txt"}, "moonrattle: extra operand 'b.txt'\n"},
      // Case and Windows' spellings count on Windows only.
      {{"--HELP"}, "moonrattle: unrecognized option '--HELP'\n"},
      {{"/plain"}, "moonrattle: extra operand '/plain'\n"},
      {{"-?"}, "moonrattle: unrecognized option '-?'\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.complaint);
    const ArgumentsAnswer answer = readProgramArguments(c.arguments);
    EXPECT_FALSE(answer.playGame);
    EXPECT_EQ(answer.status, 2);
    EXPECT_EQ(answer.standardOutput, "");
    EXPECT_EQ(answer.standardError, c.complaint + usage);
  }
}

// Windows programs answer /? with their help; elsewhere it is an operand
// like any other, which the game refuses. The rest is the same on both.
TEST(ProgramArguments, SlashQuestionMarkAsksForTheHelpOnWindowsOnly) {
  // The Windows help is compared with Windows' own --help, since its usage line also lists /? and
  // it points to README.txt where a manual page would be no use.
  const ArgumentsAnswer windows = readProgramArguments({"/?"}, ArgumentPlatform::windows);
  EXPECT_FALSE(windows.playGame);
  EXPECT_EQ(windows.status, 0);
  EXPECT_EQ(windows.standardOutput,
            readProgramArguments({"--help"}, ArgumentPlatform::windows).standardOutput);
  EXPECT_TRUE(windows.standardOutput.starts_with(
      "Usage: moonrattle [--plain] [--transcript FILE] [--help | /? | --version]\n"));
  EXPECT_NE(windows.standardOutput.find("  --help, /?         display this help and exit\n"),
            std::string::npos);
  EXPECT_NE(windows.standardOutput.find("README.txt, beside moonrattle.exe"), std::string::npos);
  EXPECT_EQ(windows.standardOutput.find("man 6"), std::string::npos);
  EXPECT_EQ(windows.standardError, "");

  // The same argument with the other platform: status 2, and the text moves from standard output
  // to standard error.
  const ArgumentsAnswer posix = readProgramArguments({"/?"}, ArgumentPlatform::posix);
  EXPECT_FALSE(posix.playGame);
  EXPECT_EQ(posix.status, 2);
  EXPECT_EQ(posix.standardOutput, "");
  EXPECT_EQ(posix.standardError,
            "moonrattle: extra operand '/?'\n" + readProgramArguments({"--help"}).standardOutput);
}

// Windows' own spellings, in any case, beside the GNU ones in any case.
TEST(ProgramArguments, OnWindowsTheWindowsSpellingsAreTheOptions) {
  const auto windows = [](const Arguments& arguments) {
    return readProgramArguments(arguments, ArgumentPlatform::windows);
  };
  const std::string help = windows({"--help"}).standardOutput;
  const std::string version = windows({"--version"}).standardOutput;
  // A dash form and a slash form of the question mark both work, and the words match in any case.
  // The bare "-h" is not among them: the next test expects it to be refused.
  for (std::string_view spelling : {"/?", "-?", "/h", "/H", "/help", "/HELP", "/Help", "--HELP", "--Help"}) {
    SCOPED_TRACE(spelling);
    const ArgumentsAnswer answer = windows({spelling});
    EXPECT_FALSE(answer.playGame);
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.standardOutput, help);
  }
  for (std::string_view spelling : {"/version", "/VERSION", "--Version"}) {
    SCOPED_TRACE(spelling);
    EXPECT_EQ(windows({spelling}).status, 0);
    EXPECT_EQ(windows({spelling}).standardOutput, version);
  }
  struct Game {
    Arguments arguments;
    bool plain;
    // Holds no value when no transcript was asked for, which differs from an empty name.
    std::optional<std::string> transcript;
  };
  // The file name may be the next argument or follow ":" or "=". Only the option's name ignores
  // case: "/transcript=Evening.TXT" must give "Evening.TXT" unchanged. In the last row "/plain" is
  // used up as the name, so plain stays false.
  const Game games[] = {
      {{"/plain"}, true, std::nullopt},
      {{"/PLAIN"}, true, std::nullopt},
      {{"--PLAIN"}, true, std::nullopt},
      {{"/transcript", "C:\\Games\\evening.txt"}, false, "C:\\Games\\evening.txt"},
      {{"/Transcript:evening.txt", "/plain"}, true, "evening.txt"},
      {{"/transcript=Evening.TXT"}, false, "Evening.TXT"},
      {{"--TRANSCRIPT", "/plain"}, false, "/plain"},  // a file's name, however it looks
  };
  for (const Game& game : games) {
    SCOPED_TRACE(testing::PrintToString(game.arguments));
    const ArgumentsAnswer answer = windows(game.arguments);
    EXPECT_TRUE(answer.playGame);
    EXPECT_EQ(answer.plainStream, game.plain);
    EXPECT_EQ(answer.transcriptPath, game.transcript);
  }
  EXPECT_EQ(help.find("man 6"), std::string::npos);
  EXPECT_NE(help.find("README.txt, beside moonrattle.exe"), std::string::npos);
}

TEST(ProgramArguments, OnWindowsTheRestIsAnsweredAsElsewhere) {
  // Taken for Windows, because the two platforms' usage texts differ.
  const std::string usage = readProgramArguments({"--help"}, ArgumentPlatform::windows).standardOutput;
  struct Case {
    Arguments arguments;
    int status;
    std::string complaint;  // empty: the answer is on standard output
  };
  // Slash options must match as a whole, so "/helpme" and "/?x" are operands, and so is
  // "/plain:yes", as --plain takes no value. An unknown word after a slash is an operand, after a
  // dash an unrecognized option. The complaint repeats the spelling typed, here "/transcript".
  const Case cases[] = {
      {{}, 0, ""},
      {{"--version"}, 0, ""},
      {{"/x"}, 2, "moonrattle: extra operand '/x'\n"},
      {{"/?x"}, 2, "moonrattle: extra operand '/?x'\n"},
      {{"/helpme"}, 2, "moonrattle: extra operand '/helpme'\n"},
      {{"-h"}, 2, "moonrattle: unrecognized option '-h'\n"},
      {{"/plain:yes"}, 2, "moonrattle: extra operand '/plain:yes'\n"},
      {{"--version=2"}, 2, "moonrattle: unrecognized option '--version=2'\n"},
      {{"/transcript"}, 2, "moonrattle: option '/transcript' requires an argument\n"},
      {{"--", "/?"}, 2, "moonrattle: extra operand '/?'\n"},
  };
  for (const Case& c : cases) {
    const ArgumentsAnswer answer = readProgramArguments(c.arguments, ArgumentPlatform::windows);
    EXPECT_EQ(answer.status, c.status) << c.complaint;
    // A row without a complaint must leave standard error wholly empty, without the usage either.
    EXPECT_EQ(answer.standardError, c.complaint.empty() ? "" : c.complaint + usage);
  }
  // Status 0 alone doesn't tell playing from printing the version, so the two successful rows are
  // told apart here.
  EXPECT_TRUE(readProgramArguments({}, ArgumentPlatform::windows).playGame);
  EXPECT_EQ(readProgramArguments({"--version"}, ArgumentPlatform::windows).standardOutput,
            readProgramArguments({"--version"}).standardOutput);
}

}  // namespace
