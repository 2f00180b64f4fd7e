#include "interpreter/command_table.h"

#include <array>

#include "escapades/remedies.h"
#include "interpreter/house_commands.h"
#include "objects/objects.h"
#include "story/endings.h"

namespace {

using Kind = LineTest::Kind;
using enum ResumePoint;

constexpr std::string_view toolHint[] = {"To use a tool, try FIX, REPAIR or OPEN"};
constexpr std::string_view justDropIt[] = {"Under the circumstances, it might be best to simply drop it."};
constexpr std::string_view noSaving[] = {
    "What? You can't complete this is one sitting? Just wait until",
    "Moonrattle II: Tumblewick! You'll have and need this feature!",
};

ResumePoint inventoryCommand(GameState& state, Console& console) { return showInventory(state, console); }
ResumePoint helpCommand(GameState&, Console& console) { return showHelp(console); }
ResumePoint quitCommand(GameState&, Console& console) { quitGame(console); }

constexpr LineTest is(std::string_view text) { return {Kind::is, text}; }
constexpr LineTest beginsWith(std::string_view text, std::size_t minimumLength = 0,
                              std::string_view alsoContains = {}) {
  return {Kind::beginsWith, text, minimumLength, alsoContains};
}

// Order matters: "USE" with "WRENCH" must come before plain "USE", and the
// one-letter commands before everything that begins with those letters.
//
// GET and DROP want the verb, a blank and at least two characters more (an
// object's name is never shorter): a bare "GET" or "DROP X" is no command and
// goes on down the table. DROP cuts its noun after the fifth character, so
// its seven leave a noun of at least two.
const std::array<CommandEntry, 28> commandTable = {{
    {is("E"), Move{Direction::East}, {}},
    {is("W"), Move{Direction::West}, {}},
    {is("N"), Move{Direction::North}, {}},
    {is("S"), Move{Direction::South}, {}},
    {is("U"), Move{Direction::Up}, {}},
    {is("D"), Move{Direction::Down}, {}},
    {is("L"), std::monostate{}, lookPoint},
    {is("I"), &inventoryCommand, {}},
    {is("Q"), &quitCommand, {}},
    {is("QUIT"), &quitCommand, {}},
    {beginsWith("GET", 6), &takeObject, {}},
    {beginsWith("DROP", 7), &dropObject, {}},
    {beginsWith("UNLOCK"), &openDoor, {}},
    {beginsWith("OPEN"), &openDoor, {}},
    {beginsWith("PUT"), &insertPlate, {}},
    {beginsWith("INSERT"), &insertPlate, {}},
    {beginsWith("PLACE"), &insertPlate, {}},
    {beginsWith("FIX"), &fixPipe, {}},
    {beginsWith("REPAIR"), &fixPipe, {}},
    {beginsWith("USE", 0, "WRENCH"), Reply{toolHint}, promptPoint},
    {beginsWith("SPRAY"), &sprayBees, {}},
    {beginsWith("USE"), &sprayBees, {}},
    {beginsWith("KILL"), &sprayBees, {}},
    {beginsWith("OFFER"), Reply{justDropIt}, promptPoint},
    {beginsWith("GIVE"), Reply{justDropIt}, promptPoint},
    {is("HELP"), &helpCommand, {}},
    {is("SAVE"), Reply{noSaving}, promptPoint},
    {is("LOAD"), Reply{noSaving}, promptPoint},
}};

template <class... Ways>
struct Overloaded : Ways... {
  using Ways::operator()...;
};
template <class... Ways>
Overloaded(Ways...) -> Overloaded<Ways...>;

}  // namespace

bool LineTest::holds(std::string_view line) const {
  if (kind == Kind::is) return line == text;
  return line.starts_with(text) && line.size() >= minimumLength &&
         line.find(alsoContains) != std::string_view::npos;
}

const CommandEntry* findCommand(std::string_view line) {
  for (const CommandEntry& entry : commandTable) {
    if (entry.test.holds(line)) return &entry;
  }
  return nullptr;
}

ResumePoint carryOut(const CommandEntry& entry, GameState& state, Console& console) {
  std::optional<ResumePoint> said = std::visit(
      Overloaded{
          [](std::monostate) -> std::optional<ResumePoint> { return std::nullopt; },
          [&](Handler handler) -> std::optional<ResumePoint> { return handler(state, console); },
          [&](Move move) -> std::optional<ResumePoint> { return movePlayer(state, console, move.direction); },
          [&](Reply reply) -> std::optional<ResumePoint> {
            for (std::string_view line : reply.lines) console.printLine(line);
            return std::nullopt;
          },
      },
      entry.action);
  return entry.next.value_or(said.value_or(promptPoint));
}
