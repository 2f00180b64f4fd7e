#include "hosts/browser/page_look.h"

#include <algorithm>

#include "hosts/browser/pc_palette.h"

PageLook pageLookOf(const Screen& screen) {
  PageLook look;
  look.columns = screen.width;
  look.background = cssColourOf(screen.mode == DisplayMode::fourColour ? screen.background : 0);
  look.cursorShown = screen.cursorVisible;
  look.cursorRow = screen.cursorRow;
  look.cursorColumn = std::clamp(screen.cursorColumn, 1, screen.width);
  look.cursorColour = cssColourOf(screen.at(look.cursorRow, look.cursorColumn).colour);
  look.insert = screen.insertState;
  return look;
}
