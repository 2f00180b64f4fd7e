/*
 * Ends escapades when the player does the right thing in the right room. Three commands test the
 * place, the progress of the evening and what is carried, and answer the first condition that
 * fails; the other three remedies are rows of a table searched after a drop. Success in either
 * case goes through endEscapade, which frees the kid for the next escapade.
 */
#include "escapades/remedies.h"

#include <array>
#include <string_view>

#include "state/inventory.h"
#include "words/nonsense_replies.h"
#include "words/passage.h"

namespace {

constexpr std::string_view mark = speechMark;

// A plain, case-sensitive substring search: the word is given in capitals to match the command
// line, and it also counts inside a longer word, as PLATE does in TEMPLATE.
bool lineHolds(const GameState& state, std::string_view text) {
  return state.commandLine.find(text) != std::string::npos;
}

// All three must agree: escapadeCount keeps its number after a remedy, so without kidBusy a solved
// escapade would still seem to be running.
bool inProgressHere(const GameState& state, RoomId room, int escapade) {
  return state.currentRoom == room && state.kidBusy == 1 && state.escapadeCount == escapade;
}

ResumePoint reply(Console& console, std::string_view text) {
  console.printLine(text);
  return ResumePoint::promptPoint;
}

// Clearing kidBusy lets rollEscapade start another and stops showKidScene from printing. The count
// stays, so after escapade 2 the next hit starts number 3.
void endEscapade(GameState& state, Console& console, const Passage& lines) {
  state.kidBusy = 0;
  printPassage(console, lines);
}

const Passage plateInserted = {
    {"Click! You drop in the metal plate just as the timer reaches zero!"},
    {"Whirrrrrrrr! The microwave hums to life, but the metal deflects the rays"},
    {"from the kid. A minute later he jumps out:"},
    {mark, "Bow in da pwesence of da first man on da moon!", mark},
    {"He goes running off..."},
};

const Passage pipeOpened = {
    {"The pipe bursts open and out plops the kid in a flood of water!"},
    {mark, "Tank you, wady!", mark, " He runs off somewhere."},
};

const Passage beesSprayed = {
    {"PSSSST! The can was filled with bug killer. The bees are dead."},
    {mark, "Oh well, I'll finds somethin' else ta does.", mark},
};

// The three escapades that end when the right object is put down in the
// right room; the object goes with the kid's visitor and is gone for good.
struct DropRemedy {
  std::string_view object;
  RoomId room;
  int escapade;
  Passage lines;
};

// Each row's object name must equal the room's object text exactly, in lower case, unlike the
// capitals sought in the command line.
const std::array<DropRemedy, 3> dropRemedies = {{
    {"tricycle",
     garage,
     Escapade::kidDrivingCar,
     {{"The kid sees his tricycle, jumps out of the car and rides away."}}},
    {"leg of lamb",
     kidsBedroom,
     Escapade::kidWithLion,
     {{"The lion, long since trained with food, peacefully takes the meat and lumbers"},
      {"back into the truck, which pulls away."},
      {mark, "Dumb catsy.", mark}}},
    {"cigar",
     attic,
     Escapade::kidWithBum,
     {{mark, "Why, thankee, ma'am!", mark}, {"The bum takes the cigar and walks out."}}},
}};

}  // namespace

ResumePoint insertPlate(GameState& state, Console& console) {
  // Only the microwave takes anything put in; its replies follow how far the
  // evening has gone, before the words of the line are looked at.
  if (state.currentRoom != kitchen) return replyNonsense(console);
  if (state.escapadeCount == 0) return reply(console, "The oven must be turned on first.");
  if (state.escapadeCount > Escapade::kidInMicrowave)
    return reply(console, "I see no reason to do that just now.");
  if (!lineHolds(state, "PLATE")) return reply(console, "It doesn't fit.");
  // Reached with the count still at the microwave but the kid already out: naming the plate then
  // gets this reply, while naming anything else has already got "It doesn't fit."
  if (state.kidBusy != 1) return reply(console, "I see no reason to do that just now.");
  const int slot = findSlot(state, "metal plate");
  // Slot 0 means the object is not carried, so it must be ruled out before the slot is cleared.
  if (slot == 0) return reply(console, "You don't have anything that fits.");
  state.inventory[slot].clear();  // the plate stays in the microwave
  endEscapade(state, console, plateInserted);
  return ResumePoint::promptPoint;
}

ResumePoint fixPipe(GameState& state, Console& console) {
  // The kid is seen in the bathroom, but the pipe is worked on from the basement; the same command
  // beside the toilet gets a nonsense reply.
  if (!inProgressHere(state, basement, Escapade::kidInToilet)) return replyNonsense(console);
  if (!lineHolds(state, "WRENCH")) return reply(console, "You should use a tool.");
  if (findSlot(state, "wrench") == 0) return reply(console, "You don't have a wrench.");
  endEscapade(state, console, pipeOpened);  // the wrench is kept
  return ResumePoint::promptPoint;
}

ResumePoint sprayBees(GameState& state, Console& console) {
  // The lion shares this bedroom, so the escapade number keeps the spray from ending that one.
  if (!inProgressHere(state, kidsBedroom, Escapade::kidWithBees)) return replyNonsense(console);
  if (findSlot(state, "spray can") == 0) return reply(console, "You need something you can spray.");
  endEscapade(state, console, beesSprayed);  // the can is kept
  return ResumePoint::promptPoint;
}

void checkDropRemedy(GameState& state, Console& console) {
  // A reference, so clearing it below empties the room itself. An object already lying here when
  // its escapade starts has no effect until this is called again.
  std::string& lyingHere = state.roomObject[state.currentRoom];
  for (const DropRemedy& remedy : dropRemedies) {
    if (lyingHere == remedy.object && inProgressHere(state, remedy.room, remedy.escapade)) {
      lyingHere.clear();
      endEscapade(state, console, remedy.lines);
      return;
    }
  }
}
