/*
 * Keeps the fixed description of each room and hands out the lines of one by its number. The
 * printing is left to the caller.
 */
#include "interpreter/room_texts.h"

#include <vector>

#include "state/numbered_array.h"

namespace {

// The position in the list is the room number, so the empty first entry keeps room 1, the
// Basement, at index 1. Entries must stay in the order of the RoomId constants. The exits are told
// here in words but kept as numbers in mapData, so a change to one needs the same change in the
// other.
const NumberedArray<std::vector<std::string_view>, roomCount + 1> roomTexts = {{{
    {},
    {"Basement. You are in the basement. It is musty and damp in here. An exit lies",
     "east. There are some large pipes running across the ceiling."},
    {"Living Room. Several nice chairs and a sofa lie about on an orange carpet.",
     "A door is to the west, while a path leads in to the north."},
    {"West Hall. You are at the far west end of the hall, which leads back east.",
     "There is also a stairway here leading up."},
    {"East Hall. The long hall continues to the west. Two other passages lie",
     "east and south. You can smell cooking oil to the east."},
    {"Kitchen. A modern microwave with a slot in top is here. Exits go east and west."},
    {"Garage. There is much oil spilled upon the murky floor. It exits west."},
    {"Stairway. It leads down to the hall from here, and up to a foyer."},
    {"Kid's Bedroom. Here is where the little master has his abode. Toys are",
     "scattered all about and it smells like purple violets. An open window",
     "north looks out onto the yard. A door leads out east."},
    {"Foyer. This is an upper foyer which branches out east and west. There",
     "is also a staricase leading down."},
    {"Bathroom. A large sink is here. A large toilet is here. It smells like soap",
     "in here. A doorway exits west. A square opening can be seen in the ceiling."},
    {"Yard. Grass grows all about here in the little yard. A window leads in south."},
    {"Attic. You are in a dry, dusty attic. A hole in the floor leads down."},
}}};

}  // namespace

// The span points into the constant table and stays valid while the program runs. Room 0 gives no
// lines; a number above 12 throws std::out_of_range.
std::span<const std::string_view> roomText(RoomId room) { return roomTexts[room]; }
