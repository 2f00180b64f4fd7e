#include "hosts/terminal/screen_writer.h"

#include <algorithm>
#include <utility>

#include "console/text_screen.h"
#include "hosts/cp437/cp437.h"
#include "hosts/terminal/colour_mapping.h"

namespace {

constexpr char32_t unknownGlyph = 0xFFFFFFFF;
constexpr int defaultColour = -1;                     // the terminal's own, after sgr0
constexpr const char* cursorColourValue = "#c0c0c0";  // light grey, seen on the game's black

std::string repeated(const std::string& text, int count) {
  std::string result;
  for (int i = 0; i < count; ++i) result += text;
  return result;
}

// The shortest of the ways that exist; a way the entry lacks is empty and
// does not count, unless nothing is needed at all.
const std::string& shortest(const std::vector<std::string>& ways) {
  static const std::string none;
  const std::string* best = nullptr;
  for (const std::string& way : ways)
    if (!way.empty() && (best == nullptr || way.size() < best->size())) best = &way;
  return best == nullptr ? none : *best;
}

bool rowShowsSomething(const Screen& screen, int row) {
  for (int column = 1; column <= screen.width; ++column) {
    const std::uint8_t byte = screen.at(row, column).byte;
    if (byte != ' ' && byte != 0) return true;
  }
  return screen.mode == DisplayMode::fourColour && screen.background != 0;
}

}  // namespace

ScreenWriter::ScreenWriter(TerminalCapabilities capabilities, bool unicode)
    : caps_(std::move(capabilities)), unicode_(unicode) {}

std::string ScreenWriter::enter() const {
  std::string out = caps_.keypadOn;
  if (!caps_.cursorColour.empty() && !caps_.cursorColourReset.empty())
    out += expandWithText(caps_.cursorColour, cursorColourValue);
  return out;
}

std::string ScreenWriter::leave() {
  std::string out;
  const int rows = sent_ ? sent_->size.rows : caps_.entryLines;
  if (regionTop_ >= 0) out += expand(caps_.scrollRegion, 0, rows - 1);
  out += caps_.resetAttributes;
  if (cursorShown_ != 1) out += caps_.showCursor;
  const int below = lastUsedRow_ + 1;
  if (below < rows)
    out += expand(caps_.cursorAddress, below, 0);
  else
    out += expand(caps_.cursorAddress, rows - 1, 0) + "\r\n";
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
  const Frame target = wanted(screen, size);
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
  writeDifferences(target, out);
  placeCursor(screen, target, out);
  if (!target.notice) {
    lastUsedRow_ = -1;
    for (int row = 1; row <= target.layout.rows; ++row)
      if (rowShowsSomething(screen, row)) lastUsedRow_ = target.layout.top + row - 1;
  }
  return out;
}

// What the terminal should show: the grid laid out in the margin's colour,
// or the size notice.
ScreenWriter::Frame ScreenWriter::wanted(const Screen& screen, TerminalSize size) const {
  Frame frame;
  frame.size = size;
  frame.layout = layOut(size.rows, size.columns, screen.width);
  frame.notice = !frame.layout.fits;
  frame.mode = screen.mode;
  frame.clears = screen.clears;
  frame.scrolls = screen.scrolls;
  frame.border = screen.mode == DisplayMode::fourColour && !frame.notice ? screen.background & 15 : 0;
  frame.cells.assign(static_cast<std::size_t>(size.rows * size.columns), Look{' ', 0, frame.border});
  if (frame.notice) {
    const std::vector<std::string> lines = sizeNotice(size.rows, size.columns);
    const int top = std::max(0, (size.rows - static_cast<int>(lines.size())) / 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const int width = std::min(static_cast<int>(lines[i].size()), size.columns);
      const int left = std::max(0, (size.columns - width) / 2);
      for (int column = 0; column < width; ++column) {
        const char byte = lines[i][static_cast<std::size_t>(column)];
        frame.at(top + static_cast<int>(i), left + column) = {static_cast<char32_t>(byte),
                                                              static_cast<std::uint8_t>(byte == ' ' ? 0 : 7), 0};
      }
    }
    return frame;
  }
  const GridLayout& layout = frame.layout;
  for (int row = 1; row <= layout.rows; ++row) {
    for (int column = 1; column <= screen.width; ++column) {
      const Cell& cell = screen.at(row, column);
      const PcColours colours = pcColoursOf(screen, cell);
      const char32_t glyph =
          unicode_ ? unicodeOf(cell.byte) : static_cast<char32_t>(asciiLookAlikeOf(cell.byte));
      const int left = layout.left + (column - 1) * layout.cellWidth;
      Look& look = frame.at(layout.top + row - 1, left);
      look = {glyph, glyph == ' ' ? std::uint8_t{0} : colours.foreground, colours.background};
      for (int extra = 1; extra < layout.cellWidth; ++extra)
        frame.at(layout.top + row - 1, left + extra) = {' ', 0, colours.background};
    }
  }
  return frame;
}

// Everything anew: the colours of the margin, the screen cleared in them
// (where the terminal erases in the background set), the text window's
// scroll region.
void ScreenWriter::redrawAll(const Frame& target, std::string& out) {
  Frame blank = target;
  std::fill(blank.cells.begin(), blank.cells.end(), Look{unknownGlyph, 0, 0});
  sent_ = std::move(blank);
  cursorRow_ = cursorColumn_ = -1;
  if (target.layout.fits && !caps_.scrollRegion.empty()) {
    regionTop_ = target.layout.top;
    regionBottom_ = target.layout.top + std::min(target.layout.rows, textWindowBottom) - 1;
    out += expand(caps_.scrollRegion, regionTop_, regionBottom_);
  } else if (regionTop_ >= 0) {
    out += expand(caps_.scrollRegion, 0, target.size.rows - 1);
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
  out += shortest({repeated(caps_.scrollForward, count), expand(caps_.scrollForwardBy, count)});
  const int columns = sent_->size.columns;
  for (int row = regionTop_; row <= regionBottom_; ++row)
    for (int column = 0; column < columns; ++column)
      sent_->at(row, column) = row + count <= regionBottom_ ? sent_->at(row + count, column)
                               : caps_.backColourErase      ? blank
                                                            : Look{unknownGlyph, 0, 0};
}

void ScreenWriter::writeDifferences(const Frame& target, std::string& out) {
  const TerminalSize size = target.size;
  for (int row = 0; row < size.rows; ++row) {
    for (int column = 0; column < size.columns; ++column) {
      const Look& look = target.at(row, column);
      if (sent_->at(row, column) == look) continue;
      // The bottom right cell of a terminal that wraps at once would scroll it.
      if (row == size.rows - 1 && column == size.columns - 1 && caps_.autoMargins && !caps_.eatsNewline)
        continue;
      // Cells already right between the cursor and here are written again
      // where that is shorter than moving past them.
      if (cursorRow_ == row && cursorColumn_ >= 0 && cursorColumn_ < column) {
        std::string again;
        bool fits = true;
        for (int between = cursorColumn_; between < column && fits; ++between) {
          const Look& passed = target.at(row, between);
          fits = passed.glyph != unknownGlyph && penFits(passed);
          again += glyphBytes(passed.glyph);
        }
        if (fits && again.size() <= horizontal(cursorColumn_, column).size()) {
          out += again;
          cursorColumn_ = column;
        }
      }
      moveTo(row, column, out);
      writeCell(row, column, look, out);
    }
  }
}

void ScreenWriter::writeCell(int row, int column, const Look& look, std::string& out) {
  usePen(look, out);
  out += glyphBytes(look.glyph);
  sent_->at(row, column) = look;
  cursorColumn_ = column + 1;
  // In the last column the terminal's cursor waits to wrap: where it stands
  // then differs between terminals.
  if (cursorColumn_ >= sent_->size.columns) cursorRow_ = cursorColumn_ = -1;
}

// The shortest way from the cursor to (row, column) of those the entry has:
// cup, or a vertical move (LF, cud, cuu, vpa) followed by a horizontal one
// from where the cursor stands or from CR.
void ScreenWriter::moveTo(int row, int column, std::string& out) {
  if (cursorRow_ == row && cursorColumn_ == column) return;
  std::vector<std::string> ways{expand(caps_.cursorAddress, row, column)};
  if (cursorRow_ >= 0) {
    std::vector<std::string> vertical;
    const int down = row - cursorRow_;
    if (down == 0) vertical.emplace_back();
    // Relative moves stop at the scroll region's margins.
    const bool crosses = regionTop_ >= 0 && ((cursorRow_ <= regionBottom_ && row > regionBottom_) ||
                                             (cursorRow_ >= regionTop_ && row < regionTop_));
    if (down > 0 && !crosses) {
      // A line feed moves down only off the rows where it would scroll.
      bool feeds = true;
      for (int passed = cursorRow_; passed < row; ++passed) feeds = feeds && canLineFeedFrom(passed);
      if (feeds || caps_.down1 != "\n") vertical.push_back(repeated(caps_.down1, down));
      vertical.push_back(expand(caps_.down, down));
    }
    if (down < 0 && !crosses) {
      vertical.push_back(repeated(caps_.up1, -down));
      vertical.push_back(expand(caps_.up, -down));
    }
    vertical.push_back(expand(caps_.row, row));
    for (const std::string& first : vertical) {
      if (first.empty() && down != 0) continue;
      if (!caps_.carriageReturn.empty()) ways.push_back(caps_.carriageReturn + first + horizontal(0, column));
      ways.push_back(first + horizontal(cursorColumn_, column));
    }
  }
  // An entry without cup reaches here only with the cursor known.
  out += shortest(ways);
  cursorRow_ = row;
  cursorColumn_ = column;
}

std::string ScreenWriter::horizontal(int from, int to) const {
  if (from == to) return {};
  std::vector<std::string> ways{expand(caps_.column, to)};
  if (to > from) {
    ways.push_back(repeated(caps_.right1, to - from));
    ways.push_back(expand(caps_.right, to - from));
  } else {
    ways.push_back(repeated(caps_.left1, from - to));
    ways.push_back(expand(caps_.left, from - to));
    if (to == 0) ways.push_back(caps_.carriageReturn);
  }
  return shortest(ways);
}

// A line feed on the scroll region's last row or the terminal's scrolls.
bool ScreenWriter::canLineFeedFrom(int row) const {
  return row != regionBottom_ && row != sent_->size.rows - 1;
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
    out += expand(caps_.foreground, foreground.colour);
    pen.foreground = foreground.colour;
  }
  const int background = backgroundFor(look.background, caps_.colours);
  if (pen.background != background) {
    out += expand(caps_.background, background);
    pen.background = background;
  }
  return out;
}

bool ScreenWriter::penFits(const Look& look) const {
  Pen pen = pen_;
  return penChange(look, pen).empty();
}

void ScreenWriter::placeCursor(const Screen& screen, const Frame& target, std::string& out) {
  const bool shown = !target.notice && screen.cursorVisible && screen.cursorRow <= target.layout.rows;
  if (!shown) {
    if (cursorShown_ != 0) out += caps_.hideCursor;
    cursorShown_ = 0;
    return;
  }
  // A cursor past the edge stands on the last column, as the PC's did.
  const int column = std::clamp(screen.cursorColumn, 1, screen.width);
  moveTo(target.layout.top + screen.cursorRow - 1,
         target.layout.left + (column - 1) * target.layout.cellWidth, out);
  if (cursorShown_ != 1) out += caps_.showCursor;
  cursorShown_ = 1;
}

std::string ScreenWriter::glyphBytes(char32_t glyph) const {
  return unicode_ ? utf8Of(glyph) : std::string(1, static_cast<char>(glyph));
}
