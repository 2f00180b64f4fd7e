/*
 * Supplies the escapades' wording from two constant tables, both looked up directly by escapade
 * number. rollEscapade raises the count and has announceEscapade print from the first table;
 * showKidScene later walks the second, comparing each entry's room and number with the game state.
 * Nothing here changes that state.
 */
#include "escapades/escapade_texts.h"

#include "state/numbered_array.h"

namespace {

constexpr std::string_view mark = speechMark;

// Position is the only link between a text and its escapade: the empty first entry shifts the
// rest, so when the count becomes 3, entry 3, the toilet flush, is printed. Inserting or
// reordering entries would announce the wrong escapade.
const NumberedArray<Passage, mischiefCount + 1> announcements = {{{
    {},
    {{"Suddenly, you hear a thump from the kitchen! There is a click, and then"},
     {"the kid's voice; ", mark, "Weady to bwast off! Da first moon twip! Wheeee!", mark},
     {"tic...tic...tic...tic..."}},
    {{"Vrooom! Vroom! You hear the car purr to life from the garage; BAM! CRASH!"},
     {"SMASH! ", mark, "I kin dwive! Wheee! Hey, wady, I'm dwiiiving!", mark}},
    {{"FLUSH! You hear the toilet flush up in the bathroom. And then..."},
     {mark, "Wooooooollgg! Wady, hay-ulp! Hay-ulp!", mark}},
    {{"Bzzzz! Bzzzz! You suddenly hear strange buzzing sounds from the bedroom..."}},
    {{"Suddenly, you hear a latch pop open and a squealing door...from up near the"},
     {"bedroom somewhere. There is a thump, a roar, and then..."},
     {mark, "Don't wowwy, I won't make ya do any twicks! Wet's pway fetch!", mark}},
    {{"There is suddenly heard a clicking shutter from way up in the attic."},
     {mark, "Hi, Henwy! How are tings at da wailwoad twack?", mark},
     {"Oh, what a night!"}},
}}};

// Same order as the announcements. The room decides where the lines appear, and entries 4 and 5
// share kidsBedroom, so a room alone does not identify a scene.
const NumberedArray<KidScene, mischiefCount + 1> scenes = {{{
    {0, {}},
    {kitchen,
     {{"The kid is sitting in the microwave. The automatic cook timer is set to go"},
      {"off in a few minutes. This new model has a safety latch that can't be"},
      {"opened while the timer or oven is running. A fully automated wonder."},
      {mark, "Pwetty 'oon!", mark, " tic...tic...tic..."}}},
    {garage, {{"The kid is zooming circles around the garage in his dad's BMW!"}}},
    {bathroom,
     {{"You can see the kid's feet sticking out of the toilet! The feet are wiggling."},
      {mark, "I'm twapped in cwap! Hay-ulp, wady! I'm dwonin'!", mark}}},
    {kidsBedroom,
     {{"The kid is standing here holding a bee-hive, bees swarming like mad around him."},
      {"The kid sings: ", mark, "Space contwooool! Kiddety Airport! Oh, see da"},
      {"airpwanes fwy awound da woooom!", mark}}},
    {kidsBedroom,
     {{"Through the window you see a circus truck, back door opened. The kid is"},
      {"standing here with a large brass key in his hand. By his side sits a large"},
      {"lion whose stomach is growling more than his throat..."},
      {mark, "Nice catsy!", mark}}},
    {attic,
     {{"The kid is sitting on the wooden floor tossing pennies. Nearby is an old"},
      {"smelly bum from downtown. The kid gestures by way of introduction. The bum"},
      {"turns toward you: ", mark, "Howdy, ma'am! Don't happen ta have a cigarette"},
      {"do ya? I'm lookin' fer a cigarette...", mark}}},
}}};

}  // namespace

// The number goes straight to the table; announceEscapade turns away anything outside 1 to
// mischiefCount first. The reference is to a constant of this file, so callers need no copy.
const Passage& announcementOf(int escapade) { return announcements[escapade]; }
const KidScene& sceneOf(int escapade) { return scenes[escapade]; }
