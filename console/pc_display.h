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

// The cell's strokes in the colour the mode draws its characters in
// (strokeColour), on the colour of the border.
PcColours pcColoursOf(const Screen& screen, const Cell& cell);

// Whether the cell shows nothing but its background: a blank, as byte 0 is
// too. It looks the same in any colour.
bool showsBlank(const Cell& cell);

// The border around the grid: the four-colour mode's background coloured it
// too; black in the other modes.
std::uint8_t borderColourOf(const Screen& screen);

// Whether row 1..25 shows anything: a cell that is not blank, or, on a four-colour screen whose background is
// not black, every row. A host that leaves the last screen standing puts what follows it below the last such
// row.
bool rowShowsSomething(const Screen& screen, int row);

// The cell the cursor is shown on, nothing while it is hidden. A cursor past
// the edge (the column after the last, where a full row leaves it) stands
// on the last column, as the PC's did.
std::optional<CellPlace> shownCursorOf(const Screen& screen);
