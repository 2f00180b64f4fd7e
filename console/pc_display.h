#pragma once
// How the PC showed its screen, whatever machine draws it now: the colours
// each cell is drawn in under the display mode, the colour of the border
// around the grid, which rows show something, and where the cursor stands.
// Every host draws by these and only maps the PC's colours and cells onto
// its own.

#include <cstdint>
#include <optional>

#include "console/pc_colour.h"
#include "console/screen.h"
#include "console/text_screen.h"

// A cell's strokes and what lies behind them, as PC colour numbers 0..15.
struct PcColours {
  std::uint8_t foreground = PcColour::lightGrey;
  std::uint8_t background = PcColour::black;
  friend bool operator==(const PcColours&, const PcColours&) = default;
};

// In the text mode the cell's own colour on black. The graphics modes draw
// every stroke white, whatever colour the cell holds: on the whole screen's
// background in the four-colour mode, on black in the two-colour mode.
PcColours pcColoursOf(const Screen& screen, const Cell& cell);

// The border around the grid: the four-colour mode's background coloured it
// too; black in the other modes.
std::uint8_t borderColourOf(const Screen& screen);

// Whether row 1..25 shows anything: a character other than a blank (byte 0
// is one), or, on a four-colour screen whose background is not black, every
// row. A host that leaves the last screen standing puts what follows it
// below the last such row.
bool rowShowsSomething(const Screen& screen, int row);

// The cell the cursor is shown on, nothing while it is hidden. A cursor past
// the edge (the column after the last, where a full row leaves it) stands
// on the last column, as the PC's did.
std::optional<CellPlace> shownCursorOf(const Screen& screen);
