#include "app/program_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using Arguments = std::vector<std::string_view>;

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
  };
  for (const Case& c : cases) {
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
    const ArgumentsAnswer answer = readProgramArguments(arguments);
    EXPECT_FALSE(answer.playGame);
    EXPECT_EQ(answer.status, 0);
    EXPECT_TRUE(answer.standardOutput.starts_with("Usage: moonrattle [--plain] [--help | --version]\n"));
    // GNU's layout: the options two blanks in, their texts in one column.
    for (const char* option : {"\n  --plain    play in plain lines", "\n  --help     display this help",
                               "\n  --version  output version information and exit\n"})
      EXPECT_NE(answer.standardOutput.find(option), std::string::npos) << option;
    EXPECT_EQ(answer.standardError, "");
  }
}

TEST(ProgramArguments, VersionPrintsTheProjectVersionFirst) {
  const ArgumentsAnswer answer = readProgramArguments({"--version"});
  EXPECT_FALSE(answer.playGame);
  EXPECT_EQ(answer.status, 0);
  EXPECT_TRUE(answer.standardOutput.starts_with("moonrattle " PROJECT_VERSION "\n")) << answer.standardOutput;
  EXPECT_NE(answer.standardOutput.find("License MIT"), std::string::npos);
  EXPECT_EQ(answer.standardError, "");
}

TEST(ProgramArguments, AnythingElseIsMisuseWithTheUsageOnStandardError) {
  const std::string usage = readProgramArguments({"--help"}).standardOutput;
  struct Case {
    Arguments arguments;
    std::string complaint;
  };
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

}  // namespace
