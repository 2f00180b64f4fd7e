#pragma once
// The shortest bytes that take a terminal's cursor from one cell to another,
// of the ways its terminfo entry has: cup, or a vertical move (LF, cud, cuu,
// vpa) followed by a horizontal one (hpa, cuf, cub, their one-step forms, CR)
// from where the cursor stands or from the row's start. A line feed is used
// only where it cannot scroll, and no relative move crosses the scroll
// region's margins, where terminals stop it.

#include <string>

#include "hosts/terminal/terminal_capabilities.h"

struct Place {
  int row = -1, column = -1;  // 0-based; -1: not known
};

struct ScrollRegion {
  int top = -1, bottom = -1;  // terminal rows; -1: none set
};

class CursorMoves {
 public:
  explicit CursorMoves(const TerminalCapabilities& caps);

  // From `from` (whose row is -1 where the cursor's place is not known: then
  // only cup gets there) to `to`. Empty where the cursor is there already.
  std::string between(Place from, Place to, ScrollRegion region, int terminalRows) const;

  // Along a row; empty where no move is needed or the entry has none.
  std::string horizontal(int from, int to) const;

 private:
  static bool canLineFeedFrom(int row, ScrollRegion region, int terminalRows);

  std::string carriageReturn_, down1_, up1_, right1_, left1_;
  ExpandedCapability cursorAddress_, column_, row_, right_, left_, up_, down_;
};
