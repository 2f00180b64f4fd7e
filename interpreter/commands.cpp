/*
 * Takes one line from the player and decides who answers it. readCommand leaves the upper-cased
 * line in state.commandLine and dispatchCommand reads it from there, so they must run in that
 * order each turn. An empty line or one holding " THE " is answered before the command table is
 * searched, and a line that no entry holds falls through to a random reply.
 */
#include "interpreter/commands.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "interpreter/command_table.h"

namespace {

constexpr int promptColour = 10;  // light green: the prompt and the line typed
constexpr int textColour = 7;     // light grey: everything the game says

constexpr std::array<std::string_view, 6> nonsenseReplies = {
    "Aw, c'mon!",    "Nice try.",   "Do you expect that to work?",
    "Your kidding.", "Now really!", "Try typing HELP",
};

}  // namespace

void readCommand(GameState& state, Console& console) {
  console.setColour(promptColour);
  console.printText(">");
  std::string typed = console.readLine();
  state.commandLine = upperCase(typed);
  console.setColour(textColour);
  console.printLine();
}

ResumePoint dispatchCommand(GameState& state, Console& console) {
  const std::string& line = state.commandLine;
  if (line.empty()) {
    console.printLine("I beg your pardon?");
    return ResumePoint::promptPoint;
  }
  // Needs a blank on both sides: "GET THE KEY" stops here, while "THE KEY" goes on to the table.
  if (line.find(" THE ") != std::string::npos) {
    console.printLine("There's no need to use the word 'THE'. Try again without it!");
    return ResumePoint::promptPoint;
  }
  if (const CommandEntry* entry = findCommand(line)) return carryOut(*entry, state, console);
  return replyNonsense(console);
}

ResumePoint replyNonsense(Console& console) {
  // A draw of 0.5 gives floor(3.0) + 1 = 4, "Your kidding."; the 6 must match the size of
  // nonsenseReplies.
  int k = static_cast<int>(std::floor(console.randomUnit() * 6)) + 1;
  // randomUnit stays below 1; the clamp only keeps a faulty draw inside the table.
  k = std::clamp(k, 1, static_cast<int>(nonsenseReplies.size()));
  console.printLine(nonsenseReplies[k - 1]);
  return ResumePoint::promptPoint;
}
