// Which command answers a typed line: the two checks, the ordered table with
// its prefixes and lengths, and the random replies for everything else.

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <variant>

#include "console/terminated.h"
#include "escapades/remedies.h"
#include "interpreter/command_line.h"
#include "interpreter/command_table.h"
#include "tests/support/expected_lines.h"
#include "tests/support/game_fixture.h"
#include "words/nonsense_replies.h"
#include "words/upper_case.h"

namespace {

// What a typed line turned out to do, as far as a test can see it. No route expects `unknown`, so
// an outcome that matches nothing fails its test instead of passing for something else.
enum class Answer {
  pardon,
  theReply,
  random,
  east,
  west,
  north,
  south,
  up,
  down,
  look,
  inventory,
  quit,
  take,
  drop,
  openDoor,
  insertPlate,
  fixPipe,
  sprayBees,
  toolHint,
  offerReply,
  saveReply,
  help,
  unknown,
};

// GoogleTest prints values through this operator, so a failed route shows the answer's word.
std::ostream& operator<<(std::ostream& out, Answer answer) {
  // Indexed by the enumerator's value, so both lists must keep the same order: `random` is 2 and
  // finds the third name. A new answer needs its name at the same place.
  static const char* const names[] = {
      "pardon",  "theReply",  "random",    "east",       "west",      "north", "south",    "up",
      "down",    "look",      "inventory", "quit",       "take",      "drop",  "openDoor", "insertPlate",
      "fixPipe", "sprayBees", "toolHint",  "offerReply", "saveReply", "help",  "unknown"};
  return out << names[static_cast<int>(answer)];
}

// In the order in which a draw selects them, which NonsenseReply checks by index. The wording is
// the game's own, slips included.
const std::array<std::string, 6> nonsense = {
    expected::firstRandomReply, "Nice try.", "Do you expect that to work?", "Your kidding.", "Now really!",
    "Try typing HELP",
};

class Dispatch : public GameTest {
 protected:
  Dispatch() {
    // Every way out of the Living Room leads somewhere else, and the door is
    // open, so each direction shows by the room it reaches.
    state.exits[livingRoom] = {westHall, eastHall, kitchen, garage, stairway, foyer};
    state.doorLocked[livingRoom].clear();
  }

  // What answered the line, told from what it printed and changed. The three
  // remedies answer with a random reply outside their situation, so they are
  // told apart from the fall-back by the table entry that took the line.
  Answer answerTo(std::string_view typed) {
    std::optional<ResumePoint> next;
    try {
      next = say(typed);
    } catch (const Terminated&) {
      // Leaving the game arrives as an exception. It counts as quitting only if the farewell is
      // all that was printed.
      return printed() == std::vector<std::string>{expected::farewell} ? Answer::quit : Answer::unknown;
    }
    const std::vector<std::string> lines = printed();
    // A move and a look both resume here without printing anything, so only the room the player is
    // now in can tell them apart.
    if (*next == ResumePoint::lookPoint) return lines.empty() ? moveOrLook() : Answer::unknown;
    // Any other answer must leave the player in the Living Room and print something.
    if (state.currentRoom != livingRoom || lines.empty()) return Answer::unknown;
    if (lines.size() == 1 && std::ranges::count(nonsense, lines[0]) == 1) return randomOrRemedy(typed);
    return byText(lines);
  }

  // The rooms are mere markers for the constructor's exits, and their names do not follow the
  // directions: E takes the first exit, which is westHall, so being there means `east`.
  Answer moveOrLook() const {
    switch (state.currentRoom) {
      case livingRoom: return Answer::look;
      case westHall: return Answer::east;
      case eastHall: return Answer::west;
      case kitchen: return Answer::north;
      case garage: return Answer::south;
      case stairway: return Answer::up;
      case foyer: return Answer::down;
      default: return Answer::unknown;
    }
  }

  Answer randomOrRemedy(std::string_view typed) const {
    // One reply takes exactly one draw; more or fewer means that something else happened as well.
    if (random->drawn != 1) return Answer::unknown;
    // The line is looked up a second time, after it was answered. No entry means the fall-back
    // replied; otherwise the entry's handler is compared with the three remedies by address.
    const CommandEntry* entry = findCommand(upperCase(typed));
    if (entry == nullptr) return Answer::random;
    const Handler* handler = std::get_if<Handler>(&entry->action);
    // An entry whose action is no handler should not have ended in a random reply.
    if (handler == nullptr) return Answer::unknown;
    if (*handler == &insertPlate) return Answer::insertPlate;
    if (*handler == &fixPipe) return Answer::fixPipe;
    if (*handler == &sprayBees) return Answer::sprayBees;
    return Answer::unknown;
  }

  Answer byText(const std::vector<std::string>& lines) const {
    // Fixed answers must not use up a draw, which would shift the random sequence for whatever
    // comes after.
    if (random->drawn != 0) return Answer::unknown;
    const std::pair<std::vector<std::string>, Answer> known[] = {
        {{expected::pardon}, Answer::pardon},
        {{"There's no need to use the word 'THE'. Try again without it!"}, Answer::theReply},
        {{expected::emptyHanded}, Answer::inventory},
        {{expected::sprayCanTaken}, Answer::take},
        {{expected::sprayCanInTheWay}, Answer::drop},
        {{expected::doorAlreadyOpen}, Answer::openDoor},
        {{expected::toolHint}, Answer::toolHint},
        {{"Under the circumstances, it might be best to simply drop it."}, Answer::offerReply},
        {{"What? You can't complete this is one sitting? Just wait until",
          "Moonrattle II: Tumblewick! You'll have and need this feature!"},
         Answer::saveReply},
    };
    for (const auto& [text, answer] : known) {
      // The whole output has to match, so a right reply with an extra line is `unknown`.
      if (lines == text) return answer;
    }
    if (lines == expected::help) return Answer::help;
    return Answer::unknown;
  }
};

struct Route {
  std::string line;
  Answer answer;
};

// The rows come in near pairs that pin down each rule. THE is refused only with a space on both
// sides: " THE " is caught, "THE KEY" and "DROP KEY THE" are not. That check comes before the
// table, so "USE THE WRENCH" never gets as far as the tool hint. "USE WRENCH" gets the hint while
// "USE KEY" goes to sprayBees, so the hint has to be tried before the plain USE prefix.
const Route routes[] = {
    // The two checks.
    {"", Answer::pardon},
    {"GET THE KEY", Answer::theReply},
    {"get the key", Answer::theReply},
    {"GIVE THE KEY", Answer::theReply},
    {"DROP THE KEY", Answer::theReply},
    {" THE ", Answer::theReply},
    {"THE KEY", Answer::random},
    {"DROP KEY THE", Answer::drop},
    {"THE", Answer::random},
    // Lines of spaces are not empty.
    {" ", Answer::random},
    {"    ", Answer::random},
    // One-letter commands are whole lines, in either case.
    {"E", Answer::east},
    {"e", Answer::east},
    {"W", Answer::west},
    {"N", Answer::north},
    {"s", Answer::south},
    {"U", Answer::up},
    {"d", Answer::down},
    {"E ", Answer::random},
    {" E", Answer::random},
    {"L", Answer::look},
    {"l", Answer::look},
    {"L ", Answer::random},
    {"I", Answer::inventory},
    {"Q", Answer::quit},
    {"q", Answer::quit},
    {"QUIT", Answer::quit},
    {"Quit", Answer::quit},
    {"Q ", Answer::random},
    {"QUIT NOW", Answer::random},
    {"QUIT GAME", Answer::random},
    // GET needs six characters, DROP seven; too short goes on down the table.
    {"GET", Answer::random},
    {"GET X", Answer::random},
    {"GETKEY", Answer::take},
    {"GET KEY", Answer::take},
    {"get key", Answer::take},
    {"GETAWAY", Answer::take},
    {"DROP", Answer::random},
    {"DROP X", Answer::random},
    {"DROP KEY", Answer::drop},
    {"dropkey", Answer::drop},
    // Prefixes need no word boundary.
    {"UNLOCK", Answer::openDoor},
    {"OPEN", Answer::openDoor},
    {"OPENING", Answer::openDoor},
    {"open window", Answer::openDoor},
    {"PUT", Answer::insertPlate},
    {"PUTTY", Answer::insertPlate},
    {"INSERT PLATE", Answer::insertPlate},
    {"PLACE", Answer::insertPlate},
    {"FIX", Answer::fixPipe},
    {"FIX WRENCH", Answer::fixPipe},
    {"REPAIR PIPE", Answer::fixPipe},
    {"USE WRENCH", Answer::toolHint},
    {"use wrench", Answer::toolHint},
    {"USEWRENCH", Answer::toolHint},
    {"USE THE WRENCH", Answer::theReply},
    {"USE SPRAY CAN", Answer::sprayBees},
    {"USE KEY", Answer::sprayBees},
    {"USE", Answer::sprayBees},
    {"USELESS", Answer::sprayBees},
    {"SPRAY WRENCH", Answer::sprayBees},
    {"KILL", Answer::sprayBees},
    {"KILLJOY", Answer::sprayBees},
    {"OFFER", Answer::offerReply},
    {"GIVE KEY", Answer::offerReply},
    {"GIVEN", Answer::offerReply},
    {"HELP", Answer::help},
    {"help", Answer::help},
    {"HELP ME", Answer::random},
    {"SAVE", Answer::saveReply},
    {"LOAD", Answer::saveReply},
    {"SAVE GAME", Answer::random},
    // No commands at all.
    {"LOOK", Answer::random},
    {"INVENTORY", Answer::random},
    {"NORTH", Answer::random},
    {"GO NORTH", Answer::random},
    {"xyzzy", Answer::random},
};

// Each route runs as a test of its own with a new fixture, so a line that moves the player or
// takes something cannot affect the next.
class EachRoute : public Dispatch, public ::testing::WithParamInterface<Route> {};

TEST_P(EachRoute, ReachesItsAnswer) { EXPECT_EQ(answerTo(GetParam().line), GetParam().answer); }

// GoogleTest numbers these tests by their place in `routes`; a row put in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(CommandLines, EachRoute, ::testing::ValuesIn(routes));

class NonsenseReply : public GameTest {};

TEST_F(NonsenseReply, DrawSelectsTheReply) {
  // The replies share the range from 0 to 1 equally, so the index is six times the draw, rounded
  // down: 0.1666 gives 0.9996 and reply 0, 0.1667 gives 1.0002 and reply 1. The draws on either
  // side of a boundary catch rounding to the nearest.
  const std::pair<double, std::size_t> cases[] = {
      // a draw, and the reply it selects
      {0.0, 0}, {0.1666, 0}, {0.1667, 1}, {0.34, 2}, {0.5, 3}, {0.8, 4}, {0.8334, 5}, {0.999999, 5},
  };
  // All draws are queued first and then used up in this order, one for each call below.
  for (auto [draw, reply] : cases) random->push(draw);
  std::vector<std::string> replies;
  for (auto [draw, reply] : cases) {
    EXPECT_EQ(replyNonsense(console), ResumePoint::promptPoint);
    replies.push_back(nonsense[reply]);
  }
  EXPECT_EQ(printed(), replies);
  EXPECT_EQ(random->drawn, static_cast<int>(std::size(cases)));
}

// A draw should stay below 1. At exactly 1.0 six times the draw is 6, one past the last reply, so
// the last one, index 5, has to be given.
TEST_F(NonsenseReply, AFaultyDrawOfOneStillGetsAReply) {
  random->push(1.0);
  replyNonsense(console);
  EXPECT_EQ(printed(), std::vector<std::string>{nonsense[5]});
}

}  // namespace
