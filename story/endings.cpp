#include "story/endings.h"

#include "words/passage.h"

namespace {

constexpr std::string_view mark = speechMark;

const Passage parentsComeHome = {
    {},
    {},
    {"The parents return..."},
    {"The father speaks:"},
    {mark, "Well, it looks like everything went nice and smoothly. Thank you, Miss.", mark},
    {"He hands you fifty bucks, and bids you farewell. As you leave,"},
    {"the kid waves from the door:"},
    {mark, "So, wong! Come babyfit again sometime. We'll has fun!", mark},
};

}  // namespace

void runEnding(Console& console) {
  printPassage(console, parentsComeHome);
  // Lines typed ahead, and the key that cuts the pause short, must not answer
  // the last prompt: the player gets a moment to read the farewell.
  console.discardKeys(200);
  console.pause(3);
  console.discardKeys(50);
  console.printLine("     Press ENTER to EXIT");
  (void)console.readLine();
  console.terminate();
}

void quitGame(Console& console) {
  console.printLine("Look out for Moonrattle II: Tumblewick! Available now!");
  console.pause(2);
  console.terminate();
}
