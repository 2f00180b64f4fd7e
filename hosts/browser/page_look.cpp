#include "hosts/browser/page_look.h"

#include "console/pc_display.h"
#include "hosts/browser/pc_palette.h"

PageLook pageLookOf(const Screen& screen) {
  PageLook look;
  look.columns = screen.width;
  look.background = cssColourOf(borderColourOf(screen));
  if (const std::optional<CellPlace> cursor = shownCursorOf(screen)) {
    look.cursorShown = true;
    look.cursorRow = cursor->row;
    look.cursorColumn = cursor->column;
    look.cursorColour = cssColourOf(screen.at(cursor->row, cursor->column).colour);
  }
  look.insert = screen.insertState;
  return look;
}
