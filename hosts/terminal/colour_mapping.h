#pragma once
// The PC's sixteen colours on a terminal's palette. The PC numbers its
// colours blue-first (1 blue, 4 red), terminals red-first (1 red, 4 blue);
// the bright half (8-15) becomes the terminal's own bright colours where it
// has sixteen, and the base colour drawn bold where it has only eight.

struct TerminalColour {
  short colour = 0;   // the terminal's colour number
  bool bold = false;  // stands in for brightness on an eight-colour terminal
  friend bool operator==(const TerminalColour&, const TerminalColour&) = default;
};

TerminalColour foregroundFor(int pcColour, int terminalColours);
// A background cannot be drawn bold: on eight colours brightness is lost.
short backgroundFor(int pcColour, int terminalColours);
