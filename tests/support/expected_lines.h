#pragma once
// The game's texts as the player reads them, one screen line each: what the
// tests expect to see, read by name from expected_lines.txt beside this
// header, the one table the C++, the page's and the Windows game's tests all
// read. A name the table lacks ends the test program at its start, with the
// name in the message.

#include <string>
#include <string_view>

#include "state/game_state.h"
#include "state/numbered_array.h"
#include "tests/support/text_rows.h"

namespace expected {

// The text the table holds under `name`, every line of it.
const Lines& lines(std::string_view name);
// A text of one line.
const std::string& line(std::string_view name);

// The opening.
inline const Lines& titleLines = lines("titleLines");
inline const std::string& advert = line("advert");
inline const std::string& askedAgain = line("askedAgain");
inline const std::string& wiseDecision = line("wiseDecision");
// From the hint below the answer to the boy running into the hall.
inline const Lines& arrival = lines("arrival");

// [room] for each room, as a look shows it; [0] unused.
inline const NumberedArray<Lines, roomCount + 1> room = {{{
    {},
    lines("basement"),
    lines("livingRoom"),
    lines("westHall"),
    lines("eastHall"),
    lines("kitchen"),
    lines("garage"),
    lines("stairway"),
    lines("kidsBedroom"),
    lines("foyer"),
    lines("bathroom"),
    lines("yard"),
    lines("attic"),
}}};
inline const std::string& sprayCanHere = line("sprayCanHere");

inline const std::string& blocked = line("blocked");
inline const std::string& doorLocked = line("doorLocked");
inline const std::string& doorOpens = line("doorOpens");
inline const std::string& doorAlreadyOpen = line("doorAlreadyOpen");

inline const std::string& emptyHanded = line("emptyHanded");
inline const std::string& carrying = line("carrying");

inline const std::string& sprayCanTaken = line("sprayCanTaken");
inline const std::string& metalPlateTaken = line("metalPlateTaken");
inline const std::string& keyTaken = line("keyTaken");
inline const std::string& legOfLambTaken = line("legOfLambTaken");
inline const std::string& wrenchTaken = line("wrenchTaken");
inline const std::string& legOfLambDropped = line("legOfLambDropped");
inline const std::string& sprayCanInTheWay = line("sprayCanInTheWay");
inline const std::string& notCarried = line("notCarried");
inline const std::string& noWrench = line("noWrench");

inline const std::string& pardon = line("pardon");
inline const std::string& toolHint = line("toolHint");
// The reply a random fall-back gives when the sequence draws 0.
inline const std::string& firstRandomReply = line("firstRandomReply");
inline const Lines& help = lines("help");

inline const std::string& farewell = line("farewell");
inline const std::string& breakMark = line("breakMark");

// [n] for escapade n = 1..6; [0] unused.
inline const NumberedArray<Lines, mischiefCount + 1> announcement = {{{
    {},
    lines("announcement1"),
    lines("announcement2"),
    lines("announcement3"),
    lines("announcement4"),
    lines("announcement5"),
    lines("announcement6"),
}}};

inline constexpr NumberedArray<RoomId, mischiefCount + 1> sceneRoom = {
    {0, kitchen, garage, bathroom, kidsBedroom, kidsBedroom, attic}};

inline const NumberedArray<Lines, mischiefCount + 1> scene = {{{
    {},
    lines("scene1"),
    lines("scene2"),
    lines("scene3"),
    lines("scene4"),
    lines("scene5"),
    lines("scene6"),
}}};

inline const Lines& plateRemedy = lines("plateRemedy");
inline const Lines& pipeRemedy = lines("pipeRemedy");
inline const Lines& beeRemedy = lines("beeRemedy");
inline const Lines& tricycleRemedy = lines("tricycleRemedy");
inline const Lines& lambRemedy = lines("lambRemedy");
inline const Lines& cigarRemedy = lines("cigarRemedy");

inline const Lines& parentsReturn = lines("parentsReturn");
inline const std::string& pressEnter = line("pressEnter");

// The notice of a console window of 79 x 24.
inline const Lines& windowTooSmall = lines("windowTooSmall");

}  // namespace expected
