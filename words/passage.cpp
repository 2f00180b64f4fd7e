/*
 * Prints passages line by line, finishing each line with a single printLine call, even one without
 * any pieces.
 */
#include "words/passage.h"

void printPieces(Console& console, const PrintedLine& pieces) {
  if (pieces.empty()) {
    console.printLine();
    return;
  }
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) console.printText(pieces[i]);
  console.printLine(pieces.back());
}

void printPassage(Console& console, const Passage& passage) {
  for (const PrintedLine& line : passage) printPieces(console, line);
}
