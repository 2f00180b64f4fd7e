/*
 * Reduces a screen to the page-wide settings that BrowserHost::draw compares with the last ones
 * sent.
 */
#include "hosts/browser/page_look.h"

#include "console/pc_display.h"

PageLook pageLookOf(const Screen& screen) {
  PageLook look;
  look.columns = screen.width;
  look.background = borderColourOf(screen);
  // With no cursor shown, its fields keep their defaults, so a hidden cursor's moves leave the
  // look unchanged.
  if (const std::optional<CellPlace> cursor = shownCursorOf(screen)) {
    look.cursorShown = true;
    look.cursorRow = cursor->row;
    look.cursorColumn = cursor->column;
    look.cursorColour = pcColoursOf(screen, screen.at(cursor->row, cursor->column)).foreground;
  }
  look.insert = screen.insertState;
  return look;
}
