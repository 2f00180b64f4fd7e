/*
 * Puts a game into a chosen state, runs one step of it and returns the text the step printed.
 * look, command and roomText each create a PrintedLines first, run the step, then read the rows
 * between the two cursor positions, so earlier output stays out of the result. The state helpers
 * write to GameState directly and print nothing.
 */
#include "evening_fixture.h"

#include <memory>

#include "interpreter/command_line.h"
#include "interpreter/house_commands.h"
#include "interpreter/turn_loop.h"
#include "interpreter/upper_case.h"

std::string trimmedRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

namespace {
// Numbers a row from the start of the output rather than the top of the screen, so the number
// stays with its line after a scroll: 3 scrolls and cursor row 24 give 27.
std::uint64_t absoluteCursorRow(const Console& console) {
  return console.screen().scrolls + static_cast<std::uint64_t>(console.screen().cursorRow);
}
}  // namespace

PrintedLines::PrintedLines(const Console& console)
    : console_(console), firstRow_(absoluteCursorRow(console)) {}

Lines PrintedLines::lines() const {
  const Screen& screen = console_.screen();
  std::uint64_t end = absoluteCursorRow(console_);
  if (screen.cursorColumn > 1) ++end;  // a line still being written counts too
  Lines lines;
  for (std::uint64_t row = firstRow_; row < end; ++row) {
    // Screen rows count from 1, so after 5 scrolls row 5 is gone and row 6 is read as rowText(1).
    if (row <= screen.scrolls) {
      ADD_FAILURE() << "the step printed more lines than the screen holds";
      lines.push_back("<scrolled away>");
      continue;
    }
    lines.push_back(trimmedRight(screen.rowText(static_cast<int>(row - screen.scrolls))));
  }
  return lines;
}

// The console owns the random sequence; the plain pointer is kept so that look can still queue
// draws. Both host and random must be declared before console, which is built from them.
EveningTest::EveningTest()
    : random(new ScriptedRandom()), console(host, std::unique_ptr<RandomSequence>(random)) {
  setUpGame(state);
}

void EveningTest::setEscapade(int count, int busy) {
  state.escapadeCount = static_cast<std::int16_t>(count);
  state.kidBusy = static_cast<std::int16_t>(busy);
}

void EveningTest::standIn(RoomId room) { state.currentRoom = room; }

void EveningTest::removeEverywhere(std::string_view object) {
  for (auto& slot : state.roomObject)
    if (slot == object) slot.clear();
  for (auto& slot : state.inventory)
    if (slot == object) slot.clear();
}

void EveningTest::carry(std::string_view object) {
  // Clearing first also frees the slot of an object already carried, so carrying it again works
  // even with a full inventory.
  removeEverywhere(object);
  for (int slot : inventorySlotNumbers()) {
    if (state.inventory[slot].empty()) {
      state.inventory[slot] = object;
      return;
    }
  }
  FAIL() << "no free slot for " << object;
}

void EveningTest::layIn(RoomId room, std::string_view object) {
  removeEverywhere(object);
  // A room holds one object name, so whatever lay there before is overwritten.
  state.roomObject[room] = object;
}

bool EveningTest::isCarried(std::string_view object) const {
  for (int slot : inventorySlotNumbers())
    if (state.inventory[slot] == object) return true;
  return false;
}

bool EveningTest::existsAnywhere(std::string_view object) const {
  for (const auto& slot : state.roomObject)
    if (slot == object) return true;
  return isCarried(object);
}

Lines EveningTest::look(double draw) {
  random->push(draw);
  PrintedLines printed(console);
  runLookPoint(state, console);
  return printed.lines();
}

Lines EveningTest::command(std::string_view line) {
  state.commandLine = upperCase(line);
  PrintedLines printed(console);
  (void)dispatchCommand(state, console);
  return printed.lines();
}

Lines EveningTest::roomText() {
  PrintedLines printed(console);
  describeRoom(state, console);
  return printed.lines();
}

Lines concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

bool sameState(const GameState& a, const GameState& b) {
  return a.blockedMessage == b.blockedMessage && a.currentRoom == b.currentRoom && a.kidBusy == b.kidBusy &&
         a.escapadeCount == b.escapadeCount && a.exits == b.exits && a.roomObject == b.roomObject &&
         a.inventory == b.inventory && a.doorLocked == b.doorLocked && a.commandLine == b.commandLine;
}
