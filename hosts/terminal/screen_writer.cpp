#include "hosts/terminal/screen_writer.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

#include "console/pc_display.h"
#include "console/text_screen.h"
#include "hosts/shared/cp437/cp437.h"
#include "hosts/terminal/colour_mapping.h"

namespace {

constexpr char32_t unknownGlyph = 0xFFFFFFFF;
constexpr int defaultColour = -1;                     // the terminal's own, after sgr0
constexpr const char* cursorColourValue = "#c0c0c0";  // light grey, seen on the game's black

// A cell is its two bytes, so a row compares as one block of memory.
static_assert(std::has_unique_object_representations_v<Cell>);

bool sameRow(const Screen& one, const Screen& other, int row) {
  const auto first = static_cast<std::size_t>((row - 1) * Screen::maxColumns);
  return std::memcmp(&one.cells[first], &other.cells[first],
                     static_cast<std::size_t>(one.width) * sizeof(Cell)) == 0;
}

}  // namespace

ScreenWriter::ScreenWriter(TerminalCapabilities capabilities, bool unicode)
    : caps_(std::move(capabilities)),
      moves_(caps_),
      cursorAddress_(caps_.cursorAddress, caps_.expandNumbers),
      scrollBy_(caps_.scrollForwardBy, caps_.expandNumbers),
      foreground_(caps_.foreground, caps_.expandNumbers),
      background_(caps_.background, caps_.expandNumbers),
      unicode_(unicode) {}

std::string ScreenWriter::enter() const {
  std::string out = caps_.keypadOn;
  if (!caps_.cursorColour.empty() && !caps_.cursorColourReset.empty())
    out += caps_.expandWithText(caps_.cursorColour, cursorColourValue);
  return out;
}

std::string ScreenWriter::leave() {
  std::string out;
  const int rows = sent_ ? sent_->size.rows : caps_.entryLines;
  if (regionTop_ >= 0) out += caps_.expand(caps_.scrollRegion, 0, rows - 1);
  out += caps_.resetAttributes;
  if (cursorShown_ != 1) out += caps_.showCursor;
  const int below = lastUsedRow_ + 1;
  if (below < rows)
    out += cursorAddress_(below, 0);
  else
    out += cursorAddress_(rows - 1, 0) + "\r\n";
  if (!caps_.cursorColour.empty()) out += caps_.cursorColourReset;
  out += caps_.keypadOff;
  sent_.reset();
  pen_ = {};
  cursorRow_ = cursorColumn_ = cursorShown_ = -1;
  regionTop_ = regionBottom_ = -1;
  return out;
}

void ScreenWriter::forget() {
  sent_.reset();
  pen_ = {};
  cursorRow_ = cursorColumn_ = cursorShown_ = -1;
}

std::string ScreenWriter::update(const Screen& screen, TerminalSize size) {
  const Frame target = shapeOf(screen, size);
  std::string out;
  const bool sameFrame = sent_ && sent_->size == size && sent_->layout == target.layout &&
                         sent_->notice == target.notice && sent_->clears == target.clears &&
                         sent_->mode == target.mode && sent_->border == target.border;
  if (!sameFrame) {
    redrawAll(target, out);
  } else if (!target.notice) {
    const std::uint64_t scrolled = target.scrolls - sent_->scrolls;
    if (scrolled > 0 && scrolled < static_cast<std::uint64_t>(textWindowBottom))
      scrollTextWindow(static_cast<int>(scrolled), out);
  }
  sent_->scrolls = target.scrolls;
  writeDifferences(screen, target, out);
  lastScreen_ = screen;
  placeCursor(screen, target, out);
  if (!target.notice) {
    lastUsedRow_ = -1;
    for (int row = target.layout.rows; row >= 1 && lastUsedRow_ < 0; --row)
      if (rowShowsSomething(screen, row)) lastUsedRow_ = target.layout.top + row - 1;
  }
  return out;
}

// Where the grid stands and in which colours, or the size notice: all but
// the cells, which wantedRow works out a row at a time.
ScreenWriter::Frame ScreenWriter::shapeOf(const Screen& screen, TerminalSize size) const {
  Frame frame;
  frame.size = size;
  frame.layout = layOut(size.rows, size.columns, screen.width);
  frame.notice = !frame.layout.fits;
  frame.mode = screen.mode;
  frame.clears = screen.clears;
  frame.scrolls = screen.scrolls;
  frame.border = frame.notice ? std::uint8_t{PcColour::black} : borderColourOf(screen);
  if (frame.notice) {
    frame.noticeLines = sizeNotice(size.rows, size.columns, "terminal");
    frame.noticeTop = std::max(0, (size.rows - static_cast<int>(frame.noticeLines.size())) / 2);
  }
  return frame;
}

// What terminal row `row` should show: the margin in the border's colour
// with the grid's row or a line of the notice in it.
void ScreenWriter::wantedRow(const Screen& screen, const Frame& frame, int row,
                             std::vector<Look>& cells) const {
  cells.assign(static_cast<std::size_t>(frame.size.columns), Look{' ', 0, frame.border});
  if (frame.notice) {
    const int line = row - frame.noticeTop;
    if (line < 0 || line >= static_cast<int>(frame.noticeLines.size())) return;
    const std::string& text = frame.noticeLines[static_cast<std::size_t>(line)];
    const int width = std::min(static_cast<int>(text.size()), frame.size.columns);
    const int left = std::max(0, (frame.size.columns - width) / 2);
    for (int column = 0; column < width; ++column) {
      const char byte = text[static_cast<std::size_t>(column)];
      cells[static_cast<std::size_t>(left + column)] = {static_cast<char32_t>(byte),
                                                        static_cast<std::uint8_t>(byte == ' ' ? 0 : 7), 0};
    }
    return;
  }
  const GridLayout& layout = frame.layout;
  const int gridRow = row - layout.top + 1;
  if (gridRow < 1 || gridRow > layout.rows) return;
  for (int column = 1; column <= screen.width; ++column) {
    const Cell& cell = screen.at(gridRow, column);
    const PcColours colours = pcColoursOf(screen, cell);
    const char32_t glyph =
        unicode_ ? unicodeOf(cell.byte) : static_cast<char32_t>(asciiLookAlikeOf(cell.byte));
    const auto left = static_cast<std::size_t>(layout.left + (column - 1) * layout.cellWidth);
    cells[left] = {glyph, glyph == ' ' ? std::uint8_t{0} : colours.foreground, colours.background};
    for (int extra = 1; extra < layout.cellWidth; ++extra)
      cells[left + static_cast<std::size_t>(extra)] = {' ', 0, colours.background};
  }
}

// Everything anew: the colours of the margin, the screen cleared in them
// (where the terminal erases in the background set), the text window's
// scroll region.
void ScreenWriter::redrawAll(const Frame& target, std::string& out) {
  sent_ = target;
  sent_->cells.assign(static_cast<std::size_t>(target.size.rows * target.size.columns),
                      Look{unknownGlyph, 0, 0});
  rowClean_.assign(static_cast<std::size_t>(target.size.rows), false);
  cursorRow_ = cursorColumn_ = -1;
  if (target.layout.fits && !caps_.scrollRegion.empty()) {
    regionTop_ = target.layout.top;
    regionBottom_ = target.layout.top + std::min(target.layout.rows, textWindowBottom) - 1;
    out += caps_.expand(caps_.scrollRegion, regionTop_, regionBottom_);
  } else if (regionTop_ >= 0) {
    out += caps_.expand(caps_.scrollRegion, 0, target.size.rows - 1);
    regionTop_ = regionBottom_ = -1;
  }
  if (caps_.clearScreen.empty()) return;
  usePen({' ', 0, target.border}, out);
  out += caps_.clearScreen;
  cursorRow_ = cursorColumn_ = 0;
  if (caps_.backColourErase) std::fill(sent_->cells.begin(), sent_->cells.end(), Look{' ', 0, target.border});
}

// The text window's rows move up as the Screen's did, by the terminal's own
// scroll within the scroll region; the rows that come in are blank in the
// background set (bce) or not known.
void ScreenWriter::scrollTextWindow(int count, std::string& out) {
  if (regionTop_ < 0 || (caps_.scrollForward.empty() && caps_.scrollForwardBy.empty())) return;
  const Look blank{' ', 0, sent_->border};
  if (caps_.backColourErase) usePen(blank, out);
  moveTo(regionBottom_, 0, out);
  const std::string byOne = repeatedText(caps_.scrollForward, count);
  const std::string& byCount = scrollBy_(count);
  out += byCount.empty() || (!byOne.empty() && byOne.size() <= byCount.size()) ? byOne : byCount;
  // The region's rows lie one after another: they move as one block.
  const auto columns = static_cast<std::ptrdiff_t>(sent_->size.columns);
  const auto first = sent_->cells.begin() + regionTop_ * columns;
  const auto end = sent_->cells.begin() + (regionBottom_ + 1) * columns;
  std::copy(first + count * columns, end, first);
  std::fill(end - count * columns, end, caps_.backColourErase ? blank : Look{unknownGlyph, 0, 0});
  for (int row = regionTop_; row <= regionBottom_; ++row) {
    const bool moved = row + count <= regionBottom_;
    rowClean_[static_cast<std::size_t>(row)] = moved && rowClean_[static_cast<std::size_t>(row + count)];
  }
  // The record of the screen sent moves with it.
  const int windowRows = regionBottom_ - regionTop_ + 1;
  const auto grid = lastScreen_.cells.begin();
  const auto gridEnd = grid + windowRows * Screen::maxColumns;
  std::copy(grid + count * Screen::maxColumns, gridEnd, grid);
  std::fill(gridEnd - count * Screen::maxColumns, gridEnd, Cell{});
}

// Row by row, only the rows that may differ: those whose cells are not all
// known to be right, and the grid's rows that changed since the last update.
void ScreenWriter::writeDifferences(const Screen& screen, const Frame& target, std::string& out) {
  const TerminalSize size = target.size;
  for (int row = 0; row < size.rows; ++row) {
    bool dirty = !rowClean_[static_cast<std::size_t>(row)];
    const int gridRow = row - target.layout.top + 1;
    if (!dirty && !target.notice && gridRow >= 1 && gridRow <= target.layout.rows)
      dirty = !sameRow(screen, lastScreen_, gridRow);
    if (!dirty) continue;
    wantedRow(screen, target, row, rowCells_);
    rowClean_[static_cast<std::size_t>(row)] = writeRow(row, out);
  }
}

// Writes the cells of `row` that differ from rowCells_; false where one had
// to be left as it was.
bool ScreenWriter::writeRow(int row, std::string& out) {
  const TerminalSize size = sent_->size;
  bool complete = true;
  for (int column = 0; column < size.columns; ++column) {
    const Look& look = rowCells_[static_cast<std::size_t>(column)];
    if (sent_->at(row, column) == look) continue;
    // The bottom right cell of a terminal that wraps at once would scroll it.
    if (row == size.rows - 1 && column == size.columns - 1 && caps_.autoMargins && !caps_.eatsNewline) {
      complete = false;
      continue;
    }
    // Cells already right between the cursor and here are written again
    // where that is shorter than moving past them.
    if (cursorRow_ == row && cursorColumn_ >= 0 && cursorColumn_ < column) {
      std::string again;
      bool fits = true;
      for (int between = cursorColumn_; between < column && fits; ++between) {
        const Look& passed = rowCells_[static_cast<std::size_t>(between)];
        fits = penFits(passed);
        again += glyphBytes(passed.glyph);
      }
      if (fits && again.size() <= moves_.horizontal(cursorColumn_, column).size()) {
        out += again;
        cursorColumn_ = column;
      }
    }
    moveTo(row, column, out);
    writeCell(row, column, look, out);
  }
  return complete;
}

void ScreenWriter::writeCell(int row, int column, const Look& look, std::string& out) {
  // Most cells follow one in the same colours: the pen is as it was.
  const bool samePen = pen_.known && penLook_.foreground == look.foreground &&
                       penLook_.background == look.background &&
                       (look.glyph == ' ') == (penLook_.glyph == ' ');
  if (!samePen) usePen(look, out);
  if (look.glyph < 0x80)
    out += static_cast<char>(look.glyph);
  else
    out += glyphBytes(look.glyph);
  sent_->at(row, column) = look;
  cursorColumn_ = column + 1;
  // In the last column the terminal's cursor waits to wrap: where it stands
  // then differs between terminals.
  if (cursorColumn_ >= sent_->size.columns) cursorRow_ = cursorColumn_ = -1;
}

void ScreenWriter::moveCursor(int row, int column, std::string& out) {
  out += moves_.between({cursorRow_, cursorColumn_}, {row, column}, {regionTop_, regionBottom_},
                        sent_->size.rows);
  cursorRow_ = row;
  cursorColumn_ = column;
}

// The bytes that change `pen` to draw `look`. A blank needs only its
// background; on fewer than sixteen colours a bright foreground is the base
// colour in bold, and bold goes off only with sgr0.
std::string ScreenWriter::penChange(const Look& look, Pen& pen) const {
  std::string out;
  const bool blank = look.glyph == ' ';
  const TerminalColour foreground = foregroundFor(look.foreground, caps_.colours);
  const bool bold = blank                ? pen.known && pen.bold
                    : caps_.colours == 0 ? (look.foreground & 8) != 0
                                         : foreground.bold;
  if (!pen.known || (pen.bold && !bold)) {
    out += caps_.resetAttributes;
    pen = {true, defaultColour, defaultColour, false};
  }
  if (bold && !pen.bold) {
    out += caps_.bold;
    pen.bold = true;
  }
  if (caps_.colours == 0) return out;
  if (!blank && pen.foreground != foreground.colour) {
    out += foreground_(foreground.colour);
    pen.foreground = foreground.colour;
  }
  const int background = backgroundFor(look.background, caps_.colours);
  if (pen.background != background) {
    out += background_(background);
    pen.background = background;
  }
  return out;
}

bool ScreenWriter::penFits(const Look& look) const {
  Pen pen = pen_;
  return penChange(look, pen).empty();
}

void ScreenWriter::placeCursor(const Screen& screen, const Frame& target, std::string& out) {
  const std::optional<CellPlace> cursor = shownCursorOf(screen);
  if (target.notice || !cursor || cursor->row > target.layout.rows) {
    if (cursorShown_ != 0) out += caps_.hideCursor;
    cursorShown_ = 0;
    return;
  }
  moveTo(target.layout.top + cursor->row - 1,
         target.layout.left + (cursor->column - 1) * target.layout.cellWidth, out);
  if (cursorShown_ != 1) out += caps_.showCursor;
  cursorShown_ = 1;
}

std::string ScreenWriter::glyphBytes(char32_t glyph) const {
  return unicode_ ? utf8Of(glyph) : std::string(1, static_cast<char>(glyph));
}
