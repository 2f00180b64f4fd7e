// --transcript FILE with the real program: the file holds what the plain
// stream prints, whether the game plays on a pipe or in a terminal; a file
// that cannot be opened stops the program before the game starts; and a
// game killed mid-evening has left every finished turn in the file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/expected_lines.h"
#include "tests/support/opening_steps.h"
#include "tests/support/shell_command.h"
#include "tests/support/text_rows.h"
#include "tests/support/tmux_session.h"

namespace {

using Rows = std::vector<std::string>;
const std::string utf8Locale = "LANG=C.UTF-8 LC_ALL=C.UTF-8 ";

std::string contentOf(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

// A folder of the test's own, gone with it.
struct ScratchFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("moonrattle-transcript-" + std::to_string(getpid()));
  ScratchFolder() { std::filesystem::create_directories(path); }
  ~ScratchFolder() { std::filesystem::remove_all(path); }
};

// The moves of a short evening that leaves nothing to chance: the job
// taken, the inventory twice, the end.
const char* const moves = "y\\ni\\ni\\nq\\n";

Rows linesOf(const std::string& text) {
  Rows lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The line typed has been answered: a bare prompt stands below it.
bool answered(const Rows& rows, const std::string& line) {
  const std::optional<std::size_t> typed = lastRowEqual(rows, ">" + line);
  const std::optional<std::size_t> prompt = lastRowEqual(rows, ">");
  return typed && prompt && *prompt > *typed;
}

TEST(Transcript, OnAPipeTheFileHoldsExactlyWhatTheStreamPrintsAndIsAppendedTo) {
  ScratchFolder scratch;
  const std::string file = (scratch.path / "evening.txt").string();
  const CommandResult played = runCommand(std::string("printf '") + moves + "' | " + utf8Locale +
                                          moonrattleBinary() + " --transcript " + file);
  ASSERT_EQ(played.status, 0);
  ASSERT_TRUE(holds(played.output, expected::farewell)) << played.output;
  EXPECT_EQ(contentOf(file), played.output);

  const CommandResult again =
      runCommand(std::string("printf 'n\\n' | ") + utf8Locale + moonrattleBinary() + " --transcript=" + file);
  ASSERT_EQ(again.status, 0);
  EXPECT_EQ(contentOf(file), played.output + again.output);
}

// The time of day stood still (Debian's libfaketime; the monotonic clock,
// which the pauses keep, runs on): the game seeds its random numbers from
// the time of day, so two games given the same moves are the same game.
const std::string stoppedTimeOfDay = "LD_PRELOAD=/usr/lib/" MOONRATTLE_MULTIARCH
                                     "/faketime/libfaketime.so.1 FAKETIME='2027-01-01 12:00:00' "
                                     "DONT_FAKE_MONOTONIC=1 ";

// In a terminal the game draws the screen, and the file gets the lines that
// a pipe given the same moves prints, the lines typed among them.
TEST(Transcript, InATerminalTheFileHoldsWhatAPipeWouldPrint) {
  ASSERT_TRUE(std::filesystem::exists("/usr/lib/" MOONRATTLE_MULTIARCH "/faketime/libfaketime.so.1"))
      << "this test needs Debian's faketime";
  ScratchFolder scratch;
  const std::string file = (scratch.path / "evening.txt").string();
  TmuxSession session(utf8Locale + stoppedTimeOfDay + moonrattleBinary() + " --transcript " + file);
  takeTheJob(session);
  for (int inventory = 0; inventory < 2; ++inventory) {
    session.typeLine("i");
    ASSERT_TRUE(session.waitFor([&](const Rows& rows) { return answered(rows, "i"); }))
        << session.screenText();
  }
  session.typeLine("q");
  ASSERT_EQ(session.waitForExit(), 0);
  const CommandResult piped = runCommand(std::string("printf '") + moves + "' | " + utf8Locale +
                                         stoppedTimeOfDay + moonrattleBinary());
  EXPECT_EQ(contentOf(file), piped.output);
}

TEST(Transcript, AFileThatCannotBeOpenedStopsTheProgramBeforeTheGame) {
  ScratchFolder scratch;
  const std::string readOnly = (scratch.path / "read-only").string();
  std::filesystem::create_directories(readOnly);
  std::filesystem::permissions(readOnly,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const bool asRoot = geteuid() == 0;  // root writes into any folder
  struct Case {
    std::string path;
    std::string reason;
  };
  std::vector<Case> cases = {
      {(scratch.path / "no-such-folder" / "evening.txt").string(), "No such file or directory"},
      {scratch.path.string(), "Is a directory"},
  };
  if (!asRoot) cases.push_back({readOnly + "/evening.txt", "Permission denied"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const CommandResult played = runCommand("printf 'y\\n' | " + moonrattleBinary() + " --transcript '" +
                                            c.path + "' 2>" + scratch.path.string() + "/err");
    EXPECT_EQ(played.status, 2);
    EXPECT_EQ(played.output, "");
    EXPECT_EQ(contentOf(scratch.path / "err"),
              "moonrattle: cannot open the transcript '" + c.path + "': " + c.reason + "\n");
  }
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
}

// Killed without a chance to write anything more, the game has already
// flushed each turn: the answers of the turns played stand in the file.
TEST(Transcript, AGameKilledMidEveningLeavesEveryFinishedTurn) {
  ScratchFolder scratch;
  const std::string file = (scratch.path / "evening.txt").string();
  TmuxSession session(utf8Locale + moonrattleBinary() + " --transcript " + file);
  takeTheJob(session);
  session.typeLine("i");
  ASSERT_TRUE(session.waitFor([](const Rows& rows) { return answered(rows, "i"); })) << session.screenText();
  const std::optional<int> pid = session.programPid();
  ASSERT_TRUE(pid.has_value());
  ASSERT_EQ(::kill(*pid, SIGKILL), 0);
  session.waitForExit();
  const std::string written = contentOf(file);
  EXPECT_TRUE(holdsInOrder(
      linesOf(written), {expected::advert, ">y", expected::room[livingRoom][0], ">i", expected::emptyHanded}))
      << written;
}

}  // namespace
