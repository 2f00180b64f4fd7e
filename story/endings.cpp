#include "story/endings.h"

void runEnding(Console& console) { console.terminate(); }

void quitGame(Console& console) {
  console.printLine("Look out for Moonrattle II: Tumblewick! Available now!");
  console.pause(2);
  console.terminate();
}
