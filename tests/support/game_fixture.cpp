/*
 * Drives a scripted game step by step and recovers from the screen what each step printed. look(),
 * command() and roomText() note the cursor's row, run one piece of the game and read the rows
 * passed since. play() instead runs the whole loop on lines typed ahead and returns the host's
 * transcript.
 */
#include "tests/support/game_fixture.h"

#include <memory>

#include "console/terminated.h"
#include "interpreter/command_line.h"
#include "interpreter/house_commands.h"
#include "interpreter/turn_loop.h"
#include "tests/support/screen_rows.h"
#include "words/upper_case.h"

namespace {
// Counts rows from the first one ever shown, so the number still means the same line after a
// scroll: cursor row 5 after 3 scrolls is row 8.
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
    // Grid rows start at 1, so after 3 scrolls row 4 is the top one and rows up to 3 are gone.
    if (row <= screen.scrolls) {
      ADD_FAILURE() << "the step printed more lines than the screen holds";
      lines.push_back("<scrolled away>");
      continue;
    }
    lines.push_back(rowOf(screen, static_cast<int>(row - screen.scrolls)));
  }
  return lines;
}

Lines printedOn(const Console& console) {
  const Screen& screen = console.screen();
  EXPECT_EQ(screen.scrolls, 0u) << "output scrolled: the first lines are lost";
  // A cursor in column 1 has written nothing on its row yet, so the last printed row is the one
  // above.
  int lastRow = screen.cursorColumn > 1 ? screen.cursorRow : screen.cursorRow - 1;
  Lines lines;
  for (int row = 1; row <= lastRow; ++row) lines.push_back(rowOf(screen, row));
  return lines;
}

bool sameState(const GameState& a, const GameState& b) {
  return a.blockedMessage == b.blockedMessage && a.currentRoom == b.currentRoom && a.kidBusy == b.kidBusy &&
         a.escapadeCount == b.escapadeCount && a.exits == b.exits && a.roomObject == b.roomObject &&
         a.inventory == b.inventory && a.doorLocked == b.doorLocked && a.commandLine == b.commandLine;
}

// The console owns the random sequence; the raw pointer is kept so that tests can still push draws
// into it.
ScriptedGame::ScriptedGame()
    : random(new ScriptedRandom()), console(host, std::unique_ptr<RandomSequence>(random)) {
  setUpGame(state);
}

void ScriptedGame::setEscapade(int count, int busy) {
  state.escapadeCount = static_cast<std::int16_t>(count);
  state.kidBusy = static_cast<std::int16_t>(busy);
}

void ScriptedGame::standIn(RoomId room) { state.currentRoom = room; }

void ScriptedGame::removeEverywhere(std::string_view object) {
  for (auto& slot : state.roomObject)
    if (slot == object) slot.clear();
  for (auto& slot : state.inventory)
    if (slot == object) slot.clear();
}

// Clearing the object's old places first keeps it in one place, and may free the very slot it then
// takes.
void ScriptedGame::carry(std::string_view object) {
  removeEverywhere(object);
  for (int slot : inventorySlotNumbers()) {
    if (state.inventory[slot].empty()) {
      state.inventory[slot] = object;
      return;
    }
  }
  FAIL() << "no free slot for " << object;
}

// Whatever else lay in the room is overwritten and leaves the game.
void ScriptedGame::layIn(RoomId room, std::string_view object) {
  removeEverywhere(object);
  state.roomObject[room] = object;
}

bool ScriptedGame::isCarried(std::string_view object) const {
  for (int slot : inventorySlotNumbers())
    if (state.inventory[slot] == object) return true;
  return false;
}

bool ScriptedGame::existsAnywhere(std::string_view object) const {
  for (const auto& slot : state.roomObject)
    if (slot == object) return true;
  return isCarried(object);
}

Lines ScriptedGame::look(double draw) {
  random->push(draw);
  PrintedLines printed(console);
  runLookPoint(state, console);
  return printed.lines();
}

ResumePoint ScriptedGame::say(std::string_view typed) {
  state.commandLine = upperCase(typed);
  return dispatchCommand(state, console);
}

Lines ScriptedGame::command(std::string_view line) {
  PrintedLines printed(console);
  (void)say(line);
  return printed.lines();
}

Lines ScriptedGame::roomText() {
  PrintedLines printed(console);
  describeRoom(state, console);
  return printed.lines();
}

Lines ScriptedGame::play(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) host.typeLine(line);
  try {
    // Running out of typed lines is an ordinary way back from here, not a failure; ended is set
    // only when the game itself stops.
    startPlay(state, console);
  } catch (const ScriptExhausted&) {
  } catch (const Terminated&) {
    ended = true;
  }
  return host.transcript();
}
