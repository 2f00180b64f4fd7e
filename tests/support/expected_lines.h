#pragma once
// The game's texts as the player reads them, one screen line each: what the
// tests expect to see, written out whole.

#include <array>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "tests/support/text_rows.h"

namespace expected {

// [n] for escapade n = 1..6; [0] unused.
inline const NumberedArray<Lines, mischiefCount + 1> announcement = {{{
    {},
    {"Suddenly, you hear a thump from the kitchen! There is a click, and then",
     "the kid's voice; \"Weady to bwast off! Da first moon twip! Wheeee!\"", "tic...tic...tic...tic..."},
    {"Vrooom! Vroom! You hear the car purr to life from the garage; BAM! CRASH!",
     "SMASH! \"I kin dwive! Wheee! Hey, wady, I'm dwiiiving!\""},
    {"FLUSH! You hear the toilet flush up in the bathroom. And then...",
     "\"Wooooooollgg! Wady, hay-ulp! Hay-ulp!\""},
    {"Bzzzz! Bzzzz! You suddenly hear strange buzzing sounds from the bedroom..."},
    {"Suddenly, you hear a latch pop open and a squealing door...from up near the",
     "bedroom somewhere. There is a thump, a roar, and then...",
     "\"Don't wowwy, I won't make ya do any twicks! Wet's pway fetch!\""},
    {"There is suddenly heard a clicking shutter from way up in the attic.",
     "\"Hi, Henwy! How are tings at da wailwoad twack?\"", "Oh, what a night!"},
}}};

inline constexpr NumberedArray<RoomId, mischiefCount + 1> sceneRoom = {
    {0, kitchen, garage, bathroom, kidsBedroom, kidsBedroom, attic}};

inline const NumberedArray<Lines, mischiefCount + 1> scene = {{{
    {},
    {"The kid is sitting in the microwave. The automatic cook timer is set to go",
     "off in a few minutes. This new model has a safety latch that can't be",
     "opened while the timer or oven is running. A fully automated wonder.",
     "\"Pwetty 'oon!\" tic...tic...tic..."},
    {"The kid is zooming circles around the garage in his dad's BMW!"},
    {"You can see the kid's feet sticking out of the toilet! The feet are wiggling.",
     "\"I'm twapped in cwap! Hay-ulp, wady! I'm dwonin'!\""},
    {"The kid is standing here holding a bee-hive, bees swarming like mad around him.",
     "The kid sings: \"Space contwooool! Kiddety Airport! Oh, see da", "airpwanes fwy awound da woooom!\""},
    {"Through the window you see a circus truck, back door opened. The kid is",
     "standing here with a large brass key in his hand. By his side sits a large",
     "lion whose stomach is growling more than his throat...", "\"Nice catsy!\""},
    {"The kid is sitting on the wooden floor tossing pennies. Nearby is an old",
     "smelly bum from downtown. The kid gestures by way of introduction. The bum",
     "turns toward you: \"Howdy, ma'am! Don't happen ta have a cigarette",
     "do ya? I'm lookin' fer a cigarette...\""},
}}};

inline const Lines plateRemedy = {
    "Click! You drop in the metal plate just as the timer reaches zero!",
    "Whirrrrrrrr! The microwave hums to life, but the metal deflects the rays",
    "from the kid. A minute later he jumps out:",
    "\"Bow in da pwesence of da first man on da moon!\"",
    "He goes running off...",
};
inline const Lines pipeRemedy = {
    "The pipe bursts open and out plops the kid in a flood of water!",
    "\"Tank you, wady!\" He runs off somewhere.",
};
inline const Lines beeRemedy = {
    "PSSSST! The can was filled with bug killer. The bees are dead.",
    "\"Oh well, I'll finds somethin' else ta does.\"",
};
inline const Lines tricycleRemedy = {"The kid sees his tricycle, jumps out of the car and rides away."};
inline const Lines lambRemedy = {
    "The lion, long since trained with food, peacefully takes the meat and lumbers",
    "back into the truck, which pulls away.",
    "\"Dumb catsy.\"",
};
inline const Lines cigarRemedy = {"\"Why, thankee, ma'am!\"", "The bum takes the cigar and walks out."};

inline const Lines parentsReturn = {
    "",
    "",
    "The parents return...",
    "The father speaks:",
    "\"Well, it looks like everything went nice and smoothly. Thank you, Miss.\"",
    "He hands you fifty bucks, and bids you farewell. As you leave,",
    "the kid waves from the door:",
    "\"So, wong! Come babyfit again sometime. We'll has fun!\"",
};
inline const std::string pressEnter = "     Press ENTER to EXIT";

// The reply a random fall-back gives when the sequence draws 0.
inline const std::string firstRandomReply = "Aw, c'mon!";

}  // namespace expected
