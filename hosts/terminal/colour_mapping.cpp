#include "hosts/terminal/colour_mapping.h"

#include <array>

namespace {

// PC base colour -> ANSI colour: black, blue, green, cyan, red, magenta,
// brown (ANSI yellow), light grey (ANSI white).
constexpr std::array<short, 8> ansiOfPc{0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

TerminalColour foregroundFor(int pcColour, int terminalColours) {
  const short base = ansiOfPc[pcColour & 7];
  const bool bright = (pcColour & 8) != 0;
  if (!bright) return {base, false};
  if (terminalColours >= 16) return {static_cast<short>(base + 8), false};
  return {base, true};
}

short backgroundFor(int pcColour, int terminalColours) {
  const short base = ansiOfPc[pcColour & 7];
  const bool bright = (pcColour & 8) != 0;
  return bright && terminalColours >= 16 ? static_cast<short>(base + 8) : base;
}
