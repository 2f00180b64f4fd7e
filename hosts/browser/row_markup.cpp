/*
 * Builds a row's HTML in one pass from left to right, opening a new span only when a visible
 * cell's foreground differs from the open run's.
 */
#include "hosts/browser/row_markup.h"

#include "console/pc_display.h"
#include "hosts/shared/cp437/cp437.h"

namespace {

void appendEscaped(std::string& markup, std::uint8_t byte) {
  switch (byte) {
    case '&': markup += "&amp;"; return;
    case '<': markup += "&lt;"; return;
    case '>': markup += "&gt;"; return;
    default: markup += utf8Of(unicodeOf(byte)); return;
  }
}

void openRun(std::string& markup, int colour) {
  markup += "<span class=\"c";
  markup += std::to_string(colour);
  markup += "\">";
}

}  // namespace

std::string rowMarkup(const Screen& screen, int row) {
  std::string markup;
  int runColour = -1;  // no run open yet
  for (int column = 1; column <= screen.width; ++column) {
    const Cell& cell = screen.at(row, column);
    const int colour = pcColoursOf(screen, cell).foreground;
    const bool blank = showsBlank(cell);
    // A blank joins the open run whatever its colour: A in 7, a blank in 14 and B in 7 give one
    // span. A leading blank has no run to join, so it opens one in its own colour.
    if (runColour != colour && !(blank && runColour != -1)) {
      if (runColour != -1) markup += "</span>";
      openRun(markup, colour);
      runColour = colour;
    }
    appendEscaped(markup, cell.byte);
  }
  if (runColour != -1) markup += "</span>";
  return markup;
}
