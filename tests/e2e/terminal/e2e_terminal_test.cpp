// The game's life in a real terminal (tmux): resizes, a 24-row terminal, one
// too small, Alt keys, Ctrl+Z and fg, Ctrl+C, signals from outside, a
// terminal that goes away, the locale, the colours; and the screen told as
// lines, on a pipe, in a terminal terminfo cannot drive, and with --plain.
// Every way out must leave `stty -g` as it found it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/expected_lines.h"
#include "tests/support/opening_steps.h"
#include "tests/support/shell_command.h"
#include "tests/support/text_rows.h"
#include "tests/support/tmux_session.h"

namespace {

using Rows = std::vector<std::string>;

const std::string& advert = expected::advert;
const std::string& firstRoomLine = expected::room[livingRoom][0];
const std::string& farewell = expected::farewell;
const std::string& titleLine1 = expected::titleLines[0];
const std::string& titleLine2 = expected::titleLines[1];
const std::string& titleLine3 = expected::titleLines[2];
const std::string utf8Locale = "LANG=C.UTF-8 LC_ALL=C.UTF-8 ";

std::string game() { return moonrattleBinary(); }

TmuxSession::Options sized(int width, int height, std::string environment = utf8Locale) {
  TmuxSession::Options options;
  options.width = width;
  options.height = height;
  options.environment = std::move(environment);
  return options;
}

std::vector<int> childrenOf(int pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  std::vector<int> children;
  for (int child = 0; file >> child;) children.push_back(child);
  return children;
}

bool gone(int pid) {
  const char state = processState(pid);
  return state == '\0' || state == 'Z';
}

void expectTerminalRestored(const TmuxSession& session) {
  EXPECT_FALSE(session.sttyBefore().empty());
  EXPECT_EQ(session.sttyAfter(), session.sttyBefore());
}

TEST(TerminalLife, AResizeRedrawsTheLastScreenCentredAndKeepsTheLineBeingTyped) {
  TmuxSession session(game(), sized(80, 25));
  takeTheJob(session);
  session.sendText("i");  // typed, not yet entered
  session.resize(100, 30);
  // Centred: 10 columns to the left, 2 rows above (30 - 25) / 2.
  ASSERT_TRUE(session.waitFor(
      [](const Rows& rows) {
        const auto row = firstRowEqual(rows, std::string(10, ' ') + firstRoomLine);
        return row && rows.size() == 30 && firstRowEqual(rows, std::string(10, ' ') + ">i").has_value();
      },
      5s))
      << session.screenText();
  EXPECT_EQ(trimmed(session.capture()[1]), "");
  session.resize(80, 25);
  ASSERT_TRUE(session.waitFor([](const Rows& rows) { return firstRowEqual(rows, ">i").has_value(); }, 5s))
      << session.screenText();
  session.sendKeys({"Enter"});
  EXPECT_TRUE(session.waitForText(expected::emptyHanded, 10s)) << session.screenText();
  session.typeLine("q");
  EXPECT_EQ(session.waitForExit(), 0);
  expectTerminalRestored(session);
}

TEST(TerminalLife, AnEightyByTwentyFourTerminalPlaysTheWholeGameWithNoNotice) {
  TmuxSession session(game(), sized(80, 24));
  // Forty columns: each cell takes two of the terminal's.
  ASSERT_TRUE(session.waitFor([](const Rows& rows) {
    return rows.size() > 13 && holds(rows[13], twoColumnsACell(titleLine3));
  })) << session.screenText();
  const Rows titles = session.capture();
  ASSERT_EQ(titles.size(), 24u);
  EXPECT_EQ(trimmed(titles[3]), twoColumnsACell(titleLine1));
  EXPECT_TRUE(holds(titles[8], twoColumnsACell(titleLine2))) << session.screenText();
  EXPECT_TRUE(holds(titles[13], twoColumnsACell(titleLine3))) << session.screenText();
  ASSERT_TRUE(session.waitForText("\u2502", 10s)) << session.screenText();  // the banner
  const Rows banner = session.capture();
  EXPECT_TRUE(holds(banner[9], "\u250C") && holds(banner[11], "\u2518")) << session.screenText();
  reachTheQuestion(session);
  EXPECT_EQ(firstRowEqual(session.capture(), ">"), 23u);  // the bottom row
  session.typeLine("y");
  ASSERT_TRUE(session.waitForText(firstRoomLine)) << session.screenText();
  EXPECT_FALSE(anyRowHolds(session.capture(), "needs a terminal"));
  session.typeLine("q");
  EXPECT_TRUE(session.waitForText(farewell, 10s)) << session.screenText();
  EXPECT_EQ(session.waitForExit(), 0);
  expectTerminalRestored(session);
}

TEST(TerminalLife, ASmallTerminalShowsTheSizeNoticeWhileTheGameGoesOn) {
  TmuxSession session(game(), sized(80, 25));
  reachTheQuestion(session);
  session.resize(60, 20);
  ASSERT_TRUE(session.waitFor(
      [](const Rows& rows) {
        return anyRowHolds(rows, "80 x 24") && anyRowHolds(rows, "60 x 20") && !anyRowHolds(rows, "WANTED");
      },
      5s))
      << session.screenText();
  for (const auto& row : session.capture()) EXPECT_LE(trimmed(row).size(), 60u) << row;
  session.typeLine("y");  // keys still reach the game
  std::this_thread::sleep_for(500ms);
  session.resize(80, 25);
  EXPECT_TRUE(session.waitForText(firstRoomLine, 10s)) << session.screenText();
  EXPECT_FALSE(anyRowHolds(session.capture(), "80 x 24"));
  session.typeLine("q");
  EXPECT_EQ(session.waitForExit(), 0);
  expectTerminalRestored(session);
}

// A TERM whose entry names other sequences than the terminal sends (xterm's
// entry, in tmux): the common Home sequence still goes to the start of the
// line, and a sequence no one knows is dropped whole instead of erasing the
// line (its Esc) and typing the rest into it. Either fault turns the answer
// "yn" into one that is asked again.
TEST(TerminalLife, OtherTerminalsEditingKeysWorkAndUnknownSequencesAreDropped) {
  TmuxSession::Options options = sized(80, 25);
  options.term = "xterm-256color";
  TmuxSession session(moonrattleBinary(), options);
  reachTheQuestion(session);
  session.sendText("xn");
  session.sendText("\x1b[1~");  // Home as the linux console and tmux send it
  session.sendText("y");
  session.sendText("\x1b[99~");  // no terminal's key
  session.sendKeys({"Enter"});
  EXPECT_TRUE(session.waitForText(firstRoomLine, 10s)) << session.screenText();
  EXPECT_FALSE(session.waitForText(expected::askedAgain, 100ms)) << session.screenText();
}

// Alt+x arrives as Esc x: one key that types nothing, as Alt+letter on the
// PC, not the Esc that erases the line and an x typed into it.
TEST(TerminalLife, AltAndALetterTypesNothing) {
  TmuxSession session(game(), sized(80, 25));
  takeTheJob(session);
  session.sendText("i");
  session.sendKeys({"M-x"});
  session.sendKeys({"Enter"});
  EXPECT_TRUE(session.waitForText(expected::emptyHanded, 10s)) << session.screenText();
  EXPECT_TRUE(firstRowEqual(session.capture(), ">i").has_value()) << session.screenText();
  session.typeLine("q");
  EXPECT_EQ(session.waitForExit(), 0);
}

TEST(TerminalLife, CtrlZStopsTheGameWithASaneTerminalAndFgBringsItBackAsItWas) {
  TmuxSession::Options options = sized(80, 25, utf8Locale + "PS1='$ ' ");
  TmuxSession session("bash --norc --noprofile -i", options);
  ASSERT_TRUE(session.waitForText("$", 10s));
  const std::string shellModes = "/tmp/moonrattle-e2e-modes-" + std::to_string(getpid());
  session.typeLine("stty -g > " + shellModes + "; " + game());
  reachTheQuestion(session);
  const int bash = *session.programPid();
  ASSERT_EQ(childrenOf(bash).size(), 1u);
  const int gamePid = childrenOf(bash)[0];

  session.sendKeys({"C-z"});
  ASSERT_TRUE(session.waitForText("Stopped", 5s)) << session.screenText();
  EXPECT_EQ(processState(gamePid), 'T');
  // The shell has its own modes back while the game is stopped.
  session.typeLine("stty -g | cmp - " + shellModes + " && echo modes-as-before");
  EXPECT_TRUE(session.waitForText("modes-as-before", 5s)) << session.screenText();

  session.typeLine("fg");
  ASSERT_TRUE(session.waitFor(
      [](const Rows& rows) {
        return askingForTheJob(rows) && !anyRowHolds(rows, "Stopped") &&
               !anyRowHolds(rows, "modes-as-before");
      },
      5s))
      << session.screenText();
  session.typeLine("y");
  EXPECT_TRUE(session.waitForText(firstRoomLine)) << session.screenText();
  session.typeLine("q");
  ASSERT_TRUE(session.waitForText(farewell, 10s));
  session.typeLine("stty -g | cmp - " + shellModes + " && echo modes-after-the-game");
  EXPECT_TRUE(session.waitForText("modes-after-the-game", 10s)) << session.screenText();
  std::remove(shellModes.c_str());
}

TEST(TerminalLife, CtrlCDuringAPausePrintsBreakAndExitsWithZero) {
  TmuxSession session(game(), sized(80, 25));
  // Title line 1 at rest on row 6: the first pause has begun.
  ASSERT_TRUE(session.waitFor([](const Rows& rows) {
    return rows.size() > 6 && holds(rows[5], twoColumnsACell(titleLine1)) && trimmed(rows[6]).empty();
  })) << session.screenText();
  std::this_thread::sleep_for(300ms);
  session.sendKeys({"C-c"});
  EXPECT_EQ(session.waitForExit(5s), 0);
  EXPECT_TRUE(anyRowHolds(session.capture(), twoColumnsACell(expected::breakMark))) << session.screenText();
  expectTerminalRestored(session);
}

TEST(TerminalLife, SignalsFromOutsideRestoreTheTerminalAndEndWith128PlusTheSignal) {
  struct Case {
    int signal;
    bool atTheQuestion;  // the game blocked on the keyboard; else in the title's glide
  };
  for (const Case& c : {Case{SIGTERM, true}, Case{SIGHUP, true}, Case{SIGINT, false}, Case{SIGQUIT, false}}) {
    const int signal = c.signal;
    TmuxSession session(game(), sized(80, 25));
    if (c.atTheQuestion) {
      reachTheQuestion(session);
    } else {
      ASSERT_TRUE(session.waitForText(twoColumnsACell(titleLine1))) << session.screenText();
    }
    const auto pid = session.programPid();
    ASSERT_TRUE(pid.has_value());
    kill(*pid, signal);
    EXPECT_EQ(session.waitForExit(5s), 128 + signal) << strsignal(signal);
    expectTerminalRestored(session);
  }
}

TEST(TerminalLife, ClosingTheTerminalEndsTheGameWithinASecond) {
  TmuxSession session(game(), sized(80, 25));
  ASSERT_TRUE(session.waitForText(twoColumnsACell(titleLine1))) << session.screenText();
  const auto pid = session.programPid();
  ASSERT_TRUE(pid.has_value());
  session.tmux("kill-session");
  const auto until = std::chrono::steady_clock::now() + 1s;
  while (!gone(*pid) && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(gone(*pid)) << "state " << processState(*pid);
}

TEST(TerminalLife, TheLocaleDecidesBetweenGlyphsAndAsciiLookAlikes) {
  struct Case {
    std::string environment;
    std::string corner;
    bool asciiOnly;
  };
  for (const Case& c : {Case{utf8Locale, "\u250C", false}, Case{"LANG=C LC_ALL=C ", "+", true}}) {
    TmuxSession session(game(), sized(80, 25, c.environment));
    ASSERT_TRUE(session.waitFor([](const Rows& rows) {
      return rows.size() > 11 && !trimmed(rows[9]).empty() && !trimmed(rows[11]).empty();
    })) << c.environment
        << session.screenText();
    const Rows rows = session.capture();
    EXPECT_EQ(rows[9].substr(0, 12), std::string(12, ' ')) << c.environment;
    EXPECT_EQ(rows[9].substr(12, c.corner.size()), c.corner) << c.environment << rows[9];
    bool ascii = true;
    for (std::size_t row = 9; row <= 11; ++row)
      for (char byte : rows[row]) ascii = ascii && static_cast<unsigned char>(byte) < 0x80;
    EXPECT_EQ(ascii, c.asciiOnly) << c.environment << session.screenText();
    session.sendKeys({"C-c"});
    EXPECT_EQ(session.waitForExit(5s), 0);
  }
}

TEST(TerminalLife, TheLightGreenPromptOnSixteenAndOnEightColours) {
  struct Case {
    std::string term;
    std::string greenPrompt;  // as tmux reports the cell's colour
  };
  for (const Case& c : {Case{"tmux-256color", "\033[92m>"}, Case{"screen", "\033[1m\033[32m>"}}) {
    TmuxSession::Options options = sized(80, 25);
    options.term = c.term;
    TmuxSession session(game(), options);
    takeTheJob(session);
    ASSERT_TRUE(session.waitFor([](const Rows& rows) { return firstRowEqual(rows, ">").has_value(); }, 5s));
    bool found = false;
    for (const auto& row : session.captureEscapes()) found = found || holds(row, c.greenPrompt);
    EXPECT_TRUE(found) << c.term;
    session.typeLine("q");
    EXPECT_EQ(session.waitForExit(), 0) << c.term;
    expectTerminalRestored(session);
  }
}

TEST(TerminalLife, TheLastScreenStaysWithTheShellsOutputBelowIt) {
  TmuxSession session(game() + "; echo game-over-$?", sized(80, 25));
  reachTheQuestion(session);
  session.typeLine("n");
  ASSERT_EQ(session.waitForExit(10s), 0);
  const Rows rows = session.capture();
  const auto decision = firstRowEqual(rows, expected::wiseDecision);
  ASSERT_TRUE(decision.has_value()) << session.screenText();
  EXPECT_EQ(firstRowEqual(rows, advert), *decision - 2) << session.screenText();
  EXPECT_EQ(firstRowEqual(rows, "game-over-0"), *decision + 1) << session.screenText();
  expectTerminalRestored(session);
}

// The command's echo is the last one on the screen, the answer holds `text`
// and the next prompt stands below it: the turn has been shown in full.
bool turnShown(const Rows& rows, const std::string& command, const std::string& text) {
  std::optional<std::size_t> echo;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const std::string line = stripped(rows[row]);
    if (line.size() > 1 && line[0] == '>') echo = row;
  }
  if (!echo || stripped(rows[*echo]) != ">" + command) return false;
  for (std::size_t row = *echo + 1; row < rows.size(); ++row) {
    if (!holds(rows[row], text)) continue;
    for (std::size_t below = row + 1; below < rows.size(); ++below)
      if (stripped(rows[below]) == ">") return true;
  }
  return false;
}

// Moving back and forth fills the text window with the same rows again and
// again, and every turn scrolls it: what the terminal shows after many such
// turns must be what a full redraw of the game's screen shows.
TEST(TerminalLife, ManyScrollingTurnsLeaveTheScreenAsAFullRedrawDrawsIt) {
  const std::pair<int, int> sizes[] = {{80, 25}, {100, 30}, {80, 24}};
  const std::pair<std::string, std::string> round[] = {{"N", expected::room[eastHall][0]},
                                                       {"L", expected::room[eastHall][0]},
                                                       {"S", firstRoomLine},
                                                       {"L", firstRoomLine}};
  for (const auto& [width, height] : sizes) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    TmuxSession session(game(), sized(width, height));
    ASSERT_NO_FATAL_FAILURE(takeTheJob(session));
    for (int turn = 0; turn < 24; ++turn) {
      const auto& [command, answer] = round[turn % 4];
      session.typeLine(command);
      ASSERT_TRUE(session.waitFor([&](const Rows& rows) { return turnShown(rows, command, answer); }, 10s))
          << command << " on turn " << turn << "\n"
          << session.screenText();
    }
    const Rows played = session.capture();
    // A resize redraws every row from the game's screen.
    session.resize(width + 2, height + 2);
    const std::string shiftedPrompt = std::string(static_cast<std::size_t>((width + 2 - 80) / 2), ' ') + ">";
    ASSERT_TRUE(session.waitFor(
        [&](const Rows& rows) {
          return rows.size() == static_cast<std::size_t>(height + 2) &&
                 firstRowEqual(rows, shiftedPrompt).has_value();
        },
        5s))
        << session.screenText();
    session.resize(width, height);
    EXPECT_TRUE(session.waitFor([&](const Rows& rows) { return rows == played; }, 5s)) << "played:\n"
                                                                                       <<
        [&] {
          std::string all;
          for (const auto& row : played) all += row + "\n";
          return all;
        }() << "redrawn:\n" << session.screenText();
    session.typeLine("q");
    EXPECT_EQ(session.waitForExit(), 0);
  }
}

Rows linesOf(const std::string& text) {
  Rows lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::size_t countOf(const Rows& lines, const std::string& line) {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

TEST(PlainStream, APipeGetsTheScreenAsLinesInOrder) {
  const CommandResult played = runCommand("printf 'y\\nq\\n' | " + utf8Locale + game());
  EXPECT_EQ(played.status, 0);
  EXPECT_EQ(played.output.find('\033'), std::string::npos);
  const Rows lines = linesOf(played.output);
  const std::vector<std::string> inOrder{
      titleLine1, titleLine2, titleLine3, ">y", expected::arrival.front(), firstRoomLine, ">q", farewell};
  auto at = lines.begin();
  for (const auto& expected : inOrder) {
    at = std::find(at, lines.end(), expected);
    EXPECT_NE(at, lines.end()) << "missing or out of order: " << expected << "\n" << played.output;
  }
  for (const auto& once : {titleLine1, titleLine2, titleLine3, advert})
    EXPECT_EQ(countOf(lines, once), 1u) << once << "\n" << played.output;
  ASSERT_EQ(countOf(lines, advert), 1u);
  const auto advertAt = std::find(lines.begin(), lines.end(), advert);
  // The banner: three lines of box drawing, between the titles and the advert.
  const auto bannerAt = std::find_if(lines.begin(), advertAt, [](const std::string& line) {
    return line.starts_with(std::string(12, ' ') + "\u250C");
  });
  ASSERT_NE(bannerAt, advertAt) << played.output;
  EXPECT_TRUE(holds(*(bannerAt + 1), "\u2502"));
}

TEST(PlainStream, OutsideUtf8TheBannerIsAscii) {
  const CommandResult played = runCommand("printf 'n\\n' | LANG=C LC_ALL=C " + game());
  EXPECT_EQ(played.status, 0);
  for (char byte : played.output) ASSERT_LT(static_cast<unsigned char>(byte), 0x80) << played.output;
  const Rows lines = linesOf(played.output);
  const auto banner = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.starts_with(std::string(12, ' ') + "+");
  });
  EXPECT_NE(banner, lines.end()) << played.output;
  EXPECT_EQ(countOf(lines, ">n"), 1u) << played.output;
  EXPECT_EQ(countOf(lines, expected::wiseDecision), 1u) << played.output;
}

TEST(PlainStream, TheEndOfInputEndsTheGameWithZero) {
  for (const std::string& input :
       {std::string("printf 'y\\n'"), std::string("true"), std::string("printf 'maybe'")}) {
    const CommandResult played = runCommand(input + " | " + utf8Locale + game());
    EXPECT_EQ(played.status, 0) << input;
    EXPECT_TRUE(holds(played.output, advert)) << input;
  }
}

TEST(PlainStream, ATerminalThatTerminfoCannotDriveGetsLinesToo) {
  for (const std::string term : {"dumb", "no-such-terminal"}) {
    TmuxSession::Options options = sized(80, 25);
    options.term = term;
    TmuxSession session(game(), options);
    ASSERT_TRUE(session.waitForText(titleLine2)) << term << session.screenText();
    ASSERT_TRUE(session.waitFor([](const Rows& rows) { return firstRowEqual(rows, ">").has_value(); }))
        << term << session.screenText();
    session.typeLine("y");
    ASSERT_TRUE(session.waitForText(firstRoomLine)) << term << session.screenText();
    session.typeLine("q");
    EXPECT_EQ(session.waitForExit(), 0) << term;
    // The terminal echoed the lines typed; the game did not write them again.
    const Rows rows = session.capture();
    EXPECT_EQ(countOf(rows, ">q"), 1u) << term << session.screenText();
    EXPECT_TRUE(anyRowHolds(rows, farewell));
    expectTerminalRestored(session);
  }
}

// The game waits for a line with the cursor just after its bare prompt, on
// the last row written: where a screen reader finds the line being typed.
bool promptAtTheCursor(const TmuxSession& session, const Rows& rows) {
  std::istringstream cursor(session.tmux("display-message -p '#{cursor_y} #{cursor_x}'"));
  std::size_t row = 0;
  std::size_t column = 0;
  cursor >> row >> column;
  return row < rows.size() && trimmed(rows[row]) == ">" && column == 1;
}

std::string contentOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

// --plain in a terminal that terminfo could drive: the lines of a pipe, in
// the terminal's own modes. The terminal echoes each line typed and the game
// writes it no second time. All that reaches the terminal, as tmux records
// it, is text and line ends: no alternate screen, no colours, no cursor
// moves.
TEST(PlainStream, PlainPlaysTheLinesInATerminalTerminfoCouldDrive) {
  const std::string written = "/tmp/moonrattle-e2e-plain-" + std::to_string(getpid());
  // The game starts at the Enter sent once tmux records the pane's output.
  TmuxSession session("read -r go; " + utf8Locale + game() + " --plain", sized(80, 25, ""));
  session.tmux("pipe-pane 'cat > " + written + "'");
  session.sendKeys({"Enter"});
  auto answered = [&](const std::string& command, const std::string& answer) {
    session.typeLine(command);
    ASSERT_TRUE(session.waitFor([&](const Rows& rows) {
      return anyRowHolds(rows, answer) && promptAtTheCursor(session, rows);
    })) << command
        << "\n"
        << session.screenText();
  };
  ASSERT_TRUE(session.waitFor(
      [&](const Rows& rows) { return askingForTheJob(rows) && promptAtTheCursor(session, rows); }, 60s))
      << session.screenText();
  answered("y", firstRoomLine);
  answered("i", expected::emptyHanded);
  EXPECT_EQ(countOf(session.capture(), ">i"), 1u) << session.screenText();
  session.typeLine("q");
  EXPECT_EQ(session.waitForExit(), 0);
  EXPECT_TRUE(anyRowHolds(session.capture(), farewell)) << session.screenText();
  expectTerminalRestored(session);

  session.tmux("pipe-pane");  // closes the record
  const auto until = std::chrono::steady_clock::now() + 5s;
  while (!holds(contentOf(written), farewell) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(20ms);
  const std::string output = contentOf(written);
  std::remove(written.c_str());
  for (char byte : output)
    ASSERT_TRUE(static_cast<unsigned char>(byte) >= 0x20 || byte == '\r' || byte == '\n')
        << "control byte " << static_cast<int>(byte) << " in\n"
        << output;
  Rows lines = linesOf(output);
  for (std::string& line : lines)
    if (line.ends_with('\r')) line.pop_back();
  for (const auto& once : {titleLine1, titleLine2, titleLine3, advert, firstRoomLine, farewell})
    EXPECT_EQ(countOf(lines, once), 1u) << once << "\n" << output;
  // Each line typed stands once, after its prompt, as the terminal echoed it.
  for (const std::string command : {"y", "i", "q"}) {
    EXPECT_EQ(countOf(lines, ">" + command), 1u) << command << "\n" << output;
    EXPECT_EQ(countOf(lines, command), 0u) << command << "\n" << output;
  }
}

}  // namespace
