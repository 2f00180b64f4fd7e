#include "hosts/browser/page_look.h"

#include <algorithm>

PageLook pageLookOf(const Screen& screen) {
  PageLook look;
  look.columns = screen.width;
  look.background = screen.mode == DisplayMode::fourColour ? screen.background & 15 : 0;
  look.cursorShown = screen.cursorVisible;
  look.cursorRow = screen.cursorRow;
  look.cursorColumn = std::clamp(screen.cursorColumn, 1, screen.width);
  look.cursorColour = screen.at(look.cursorRow, look.cursorColumn).colour & 15;
  look.insert = screen.insertState;
  return look;
}
