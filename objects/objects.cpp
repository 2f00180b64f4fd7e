#include "objects/objects.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "escapades/remedies.h"
#include "state/inventory.h"

namespace {

// "DROP" and the character after it, whatever that is.
constexpr std::size_t verbLength = 5;

// The line was upper-cased when it was read; names are lower case. A letter
// comes back down by 32; so does every other byte, which then can match no
// name (names hold only small letters and blanks), and that is intended.
char loweredNounByte(char typed) {
  if (typed == '-' || typed == '\'' || typed == ' ') return typed;
  auto byte = static_cast<std::uint8_t>(typed);
  // From 224 up there is no byte 32 higher: keep the byte. It is no small
  // letter and no blank, so the noun still matches nothing.
  if (byte >= 224) return typed;
  return static_cast<char>(byte + 32);
}

std::string dropNoun(std::string_view commandLine) {
  std::string noun;
  for (char typed : commandLine.substr(verbLength)) noun += loweredNounByte(typed);
  return noun;
}

}  // namespace

ResumePoint takeObject(GameState& state, Console& console) {
  std::string& lying = state.roomObject[state.currentRoom];
  if (lying.empty()) {
    console.printLine("I see no such thing here!");
    return ResumePoint::promptPoint;
  }
  int slot = findSlot(state, "");
  if (slot == 0) {
    console.printLine("Your load is too heavy. Drop something first.");
    return ResumePoint::promptPoint;
  }
  state.inventory[slot] = lying;
  lying.clear();
  console.printText("Ok, ");
  console.printText(state.inventory[slot]);
  console.printLine(": taken.");
  return ResumePoint::promptPoint;
}

ResumePoint dropObject(GameState& state, Console& console) {
  std::string& lying = state.roomObject[state.currentRoom];
  if (!lying.empty()) {
    console.printText("No! No! You'll break the ");
    console.printText(lying);
    console.printLine(" lying here!!");
    return ResumePoint::promptPoint;
  }
  const std::string& line = state.commandLine;
  if (line.find(" IN ") != std::string::npos || line.find(" ON ") != std::string::npos) {
    console.printLine("Please avoid 'in' or 'on' with DROP. Try PUT or PLACE instead.");
    return ResumePoint::promptPoint;
  }
  // The table sends only lines of seven characters or more, so the noun has
  // at least two; guard anyway rather than cut past the end.
  int slot = line.size() > verbLength ? findSlot(state, dropNoun(line)) : 0;
  if (slot == 0) {
    console.printLine("You don't have that!");
    return ResumePoint::promptPoint;
  }
  lying = state.inventory[slot];
  state.inventory[slot].clear();
  console.printText("Klunk. ");
  console.printText(lying);
  console.printLine(" dropped.");
  checkDropRemedy(state, console);
  return ResumePoint::promptPoint;
}
