#include "hosts/terminal/cursor_moves.h"

namespace {

// A one-step move repeated more often than this is never the shortest.
constexpr int repeatLimit = 8;

// The shortest of the ways offered that exist: a way made of parts the
// entry lacks (an empty part) does not count.
struct Shortest {
  std::string way;
  bool found = false;
  void consider(const std::string& first, const std::string& second = {}, const std::string& third = {}) {
    if (first.empty() && second.empty() && third.empty()) return;
    const std::size_t size = first.size() + second.size() + third.size();
    if (found && size >= way.size()) return;
    way = first + second + third;
    found = true;
  }
};

}  // namespace

CursorMoves::CursorMoves(const TerminalCapabilities& caps)
    : carriageReturn_(caps.carriageReturn),
      down1_(caps.down1),
      up1_(caps.up1),
      right1_(caps.right1),
      left1_(caps.left1),
      cursorAddress_(caps.cursorAddress, caps.expandNumbers),
      column_(caps.column, caps.expandNumbers),
      row_(caps.row, caps.expandNumbers),
      right_(caps.right, caps.expandNumbers),
      left_(caps.left, caps.expandNumbers),
      up_(caps.up, caps.expandNumbers),
      down_(caps.down, caps.expandNumbers) {}

// The shortest way from the cursor to (row, column) of those the entry has:
// cup, or a vertical move (LF, cud, cuu, vpa) followed by a horizontal one
// from where the cursor stands or from CR.
std::string CursorMoves::between(Place from, Place to, ScrollRegion region, int terminalRows) const {
  const int row = to.row, column = to.column;
  const int fromRow = from.row, fromColumn = from.column;
  if (fromRow == row && fromColumn == column) return {};
  Shortest best;
  best.consider(cursorAddress_(row, column));
  if (fromRow >= 0) {
    const int down = row - fromRow;
    // Relative moves stop at the scroll region's margins.
    const bool crosses = region.top >= 0 && ((fromRow <= region.bottom && row > region.bottom) ||
                                             (fromRow >= region.top && row < region.top));
    const std::string fromHere = horizontal(fromColumn, column);
    const std::string fromStart = carriageReturn_.empty() ? std::string() : horizontal(0, column);
    auto considerAfter = [&](const std::string& vertical) {
      if (vertical.empty() && down != 0) return;
      if (!carriageReturn_.empty() && (!fromStart.empty() || column == 0))
        best.consider(carriageReturn_, vertical, fromStart);
      if (!fromHere.empty() || column == fromColumn) best.consider(vertical, fromHere);
    };
    if (down == 0) considerAfter({});
    if (down > 0 && !crosses) {
      // A line feed moves down only off the rows where it would scroll.
      bool feeds = true;
      for (int passed = fromRow; passed < row; ++passed)
        feeds = feeds && canLineFeedFrom(passed, region, terminalRows);
      if ((feeds || down1_ != "\n") && down <= repeatLimit) considerAfter(repeatedText(down1_, down));
      considerAfter(down_(down));
    }
    if (down < 0 && !crosses) {
      if (-down <= repeatLimit) considerAfter(repeatedText(up1_, -down));
      considerAfter(up_(-down));
    }
    if (down != 0) considerAfter(row_(row));
  }
  // An entry without cup reaches here only with the cursor known.
  return best.way;
}

// Empty where the entry has no way (or none is needed).
std::string CursorMoves::horizontal(int from, int to) const {
  if (from == to) return {};
  Shortest best;
  best.consider(column_(to));
  if (to > from) {
    if (to - from <= repeatLimit) best.consider(repeatedText(right1_, to - from));
    best.consider(right_(to - from));
  } else {
    if (from - to <= repeatLimit) best.consider(repeatedText(left1_, from - to));
    best.consider(left_(from - to));
    if (to == 0) best.consider(carriageReturn_);
  }
  return best.way;
}

// A line feed on the scroll region's last row or the terminal's scrolls.
bool CursorMoves::canLineFeedFrom(int row, ScrollRegion region, int terminalRows) {
  return row != region.bottom && row != terminalRows - 1;
}
