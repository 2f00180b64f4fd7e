#pragma once
// A passage of the game's text, printed in pieces. The game prints a line that
// a character speaks as several pieces: every piece but the last with
// printText, the last with printLine, and each speech mark as a piece of its
// own. The opening, the endings and the escapades all print passages.

#include <string_view>
#include <vector>

#include "console/console.h"

inline constexpr std::string_view speechMark = "\"";

using PrintedLine = std::vector<std::string_view>;  // its pieces, in order
using Passage = std::vector<PrintedLine>;           // its lines, in order

void printPieces(Console& console, const PrintedLine& pieces);
void printPassage(Console& console, const Passage& passage);
