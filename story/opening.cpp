#include "story/opening.h"

// For now the game starts at the house.
void runOpening(Console& console) { (void)console; }

void scrollTitleLine(Console& console, std::string_view text, std::string_view eraser, int firstRow,
                     int lastRow) {
  for (int row = firstRow; row >= lastRow; --row) {
    console.moveCursor(row, 1);
    console.printLine(text);
    console.moveCursor(row + 1, 1);
    console.printLine(eraser);
  }
}

void typewriterPrint(Console& console, std::string_view text) {
  for (char c : text) {
    console.printText(std::string_view(&c, 1));
    console.tone(100, 0.5);
    console.tone(12000, 1);
  }
}
