/*
 * Handles one turn's input in two steps joined by `state.commandLine`: readCommand fills it, then
 * dispatchCommand answers it, so they must run in that order. The first check that matches decides
 * the answer.
 */
#include "interpreter/command_line.h"

#include <string>

#include "interpreter/command_table.h"
#include "words/nonsense_replies.h"
#include "words/upper_case.h"

namespace {

constexpr int promptColour = PcColour::lightGreen;  // the prompt and the line typed
constexpr int textColour = PcColour::lightGrey;     // everything the game says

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
  // Needs a blank on both sides: "GET THE PLATE" stops here, while "THE PLATE" goes on to the
  // table.
  if (line.find(" THE ") != std::string::npos) {
    console.printLine("There's no need to use the word 'THE'. Try again without it!");
    return ResumePoint::promptPoint;
  }
  if (const CommandEntry* entry = findCommand(line)) return carryOut(*entry, state, console);
  return replyNonsense(console);
}
