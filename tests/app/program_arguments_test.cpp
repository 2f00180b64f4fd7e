#include "app/program_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using Arguments = std::vector<std::string_view>;

TEST(ProgramArguments, NoArgumentsPlaysTheGame) {
  for (const Arguments& arguments : {Arguments{}, Arguments{"--"}}) {
    const ArgumentsAnswer answer = readProgramArguments(arguments);
    EXPECT_TRUE(answer.playGame);
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.standardOutput, "");
    EXPECT_EQ(answer.standardError, "");
  }
}

TEST(ProgramArguments, HelpPrintsTheUsageOnStandardOutput) {
  // The first option decides, as getopt would have it: what follows is not read.
  for (const Arguments& arguments : {Arguments{"--help"}, Arguments{"--help", "--bogus"}}) {
    const ArgumentsAnswer answer = readProgramArguments(arguments);
    EXPECT_FALSE(answer.playGame);
    EXPECT_EQ(answer.status, 0);
    EXPECT_TRUE(answer.standardOutput.starts_with("Usage: moonrattle [--help | --version]\n"));
    EXPECT_NE(answer.standardOutput.find("  --version  output version information and exit\n"),
              std::string::npos);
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
