/*
 * Checks what a ScreenWriter sends to a terminal. Some tests compare its bytes with exact strings;
 * others feed them to a TerminalModel and look at the cells that result, the last one over long
 * random runs of screens. A writer sends only what differs from the frame before, so the writer,
 * the model and the Screen must go through a run together, and forget() is needed when the model
 * is replaced. A Screen carries counts of its clears and scrolls, which the helpers and tests
 * raise along with the cells they change.
 */
#include "hosts/terminal/screen_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/pc_display.h"
#include "console/text_screen.h"
#include "hosts/shared/cp437/cp437.h"
#include "hosts/terminal/colour_mapping.h"
#include "terminal_model.h"
#include "terminfo_entries.h"

namespace {

Screen textScreen() {
  Screen screen;
  screen.clears = 1;
  return screen;
}

// Nothing is cut at the right edge, so the text must fit in the row from its column on.
void write(Screen& screen, int row, int column, std::string_view text, std::uint8_t colour = 7) {
  for (char byte : text) screen.at(row, column++) = Cell{static_cast<std::uint8_t>(byte), colour};
}

// Moves the text window up as the Console's line end does.
void scroll(Screen& screen, int count) {
  // Rows are copied from the top down, so each source row is still unchanged when it is read. With
  // a count of 24 or more no source row is left and the window turns blank. Rows below
  // textWindowBottom stay as they are.
  for (int row = 1; row <= textWindowBottom; ++row)
    for (int column = 1; column <= Screen::maxColumns; ++column)
      screen.at(row, column) = row + count <= textWindowBottom ? screen.at(row + count, column) : Cell{};
  screen.scrolls += static_cast<std::uint64_t>(count);
}

// Esc is spelled out so that a failure message can be read and does not act on the terminal it is
// printed on.
std::string visible(std::string text) {
  std::string shown;
  for (char byte : text) shown += byte == '\x1b' ? std::string("\\e") : std::string(1, byte);
  return shown;
}

TEST(ScreenWriter, TheFirstFrameSetsTheRegionClearsInBlackAndWritesOnlyWhatShows) {
  ScreenWriter writer(capabilitiesOf("xterm-256color"), true);
  Screen screen = textScreen();
  write(screen, 24, 1, ">", 10);
  screen.cursorRow = 24;
  screen.cursorColumn = 2;
  screen.cursorVisible = true;
  // The order matters: the region comes first because setting it homes the cursor, and black is
  // set before the clear so that the clear fills with it. From row 1, 23 down is row 24. Writing
  // '>' leaves the cursor in column 2, where the Screen wants it, so no further move is sent.
  EXPECT_EQ(visible(writer.update(screen, {25, 80})),
            visible("\x1b[1;24r\x1b(B\x1b[m\x1b[40m\x1b[H\x1b[2J\x1b[23B\x1b[92m>\x1b[?12l\x1b[?25h"));
}

TEST(ScreenWriter, ATurnScrollsTheWindowAndWritesTheNewRowsWithCrLf) {
  ScreenWriter writer(capabilitiesOf("xterm-256color"), true);
  Screen screen = textScreen();
  write(screen, 24, 1, ">L", 10);
  screen.cursorRow = 24;
  screen.cursorColumn = 3;
  screen.cursorVisible = true;
  // The result is not needed, but the call is: it gives the writer the frame that the next update
  // is measured against.
  writer.update(screen, {25, 80});
  scroll(screen, 4);
  write(screen, 22, 1, "Hall.");
  write(screen, 23, 1, "Doors.");
  write(screen, 24, 1, ">", 10);
  screen.cursorColumn = 2;
  // The cursor is already on row 24, the region's bottom, so the four line feeds scroll four rows.
  // Two up is row 22, and each CR LF then leads to the next row without cursor addressing. The old
  // ">L" has moved up with the scroll and is not sent again.
  EXPECT_EQ(visible(writer.update(screen, {25, 80})),
            visible("\r\n\n\n\n\x1b[2A\x1b[37mHall.\r\nDoors.\r\n\x1b[92m>"));
  // Nothing changed: nothing sent.
  EXPECT_EQ(writer.update(screen, {25, 80}), "");
  // One key's echo: the key, in the colour already set.
  write(screen, 24, 2, "N", 10);
  screen.cursorColumn = 3;
  EXPECT_EQ(writer.update(screen, {25, 80}), "N");
}

TEST(ScreenWriter, WithoutBackColourEraseTheRowsThatComeInAreWrittenOut) {
  ScreenWriter writer(capabilitiesOf("tmux-256color"), true);
  Screen screen = textScreen();
  writer.update(screen, {25, 80});
  scroll(screen, 1);
  write(screen, 24, 1, "x");
  const std::string bytes = writer.update(screen, {25, 80});
  // Here the row that scrolls in gets the terminal's own background, not the black set before. So
  // all 80 cells are sent, the x and 79 spaces.
  EXPECT_EQ(visible(bytes), visible("\x1b[24;1H\n\x1b[37mx" + std::string(79, ' ')));
}

TEST(ScreenWriter, EightColoursDrawBrightInBoldAndTakeItBackWithAReset) {
  ScreenWriter writer(capabilitiesOf("xterm"), true);
  Screen screen = textScreen();
  write(screen, 1, 1, "ab", 10);
  write(screen, 1, 3, "c", 2);
  const std::string bytes = writer.update(screen, {25, 80});
  // Colour 10 is 8 + 2, drawn as bold and green. Going back to colour 2 needs bold off, which is
  // done by a full reset; that loses the black background too, so both colours are sent again.
  EXPECT_NE(bytes.find("\x1b[1m\x1b[32mab\x1b(B\x1b[m\x1b[32m\x1b[40mc"), std::string::npos)
      << visible(bytes);
}

TEST(ScreenWriter, TheFortyColumnModesBackgroundColoursTheMarginAndBlackComesBack) {
  ScreenWriter writer(capabilitiesOf("xterm-256color"), true);
  Screen screen;
  switchDisplayMode(screen, DisplayMode::fourColour);
  screen.clears = 1;
  screen.background = 5;
  write(screen, 6, 1, "And", 15);
  // The 25 by 80 grid is centred in 30 by 100: (30 - 25) / 2 = 2 rows above and (100 - 80) / 2 =
  // 10 columns at the left. The Screen's row 6 is therefore row 2 + 5 = 7 of the model, which
  // counts from 0.
  TerminalModel terminal(30, 100, true);
  terminal.feed(writer.update(screen, {30, 100}));
  EXPECT_EQ(terminal.at(0, 0).background, 5);    // the margin above
  EXPECT_EQ(terminal.at(15, 99).background, 5);  // and beside
  EXPECT_EQ(terminal.at(7, 10).glyph, U'A');     // the grid at row 3, column 10
  EXPECT_EQ(terminal.at(7, 10).background, 5);
  screen = textScreen();
  // The new Screen starts at one clear again, the same count as the frame before, so it is raised
  // to make this a new clear.
  screen.clears = 2;
  write(screen, 1, 1, "Living Room.");
  terminal.feed(writer.update(screen, {30, 100}));
  EXPECT_EQ(terminal.at(0, 0).background, 0);
  EXPECT_EQ(terminal.at(29, 99).background, 0);
  EXPECT_EQ(terminal.at(2, 10).glyph, U'L');
}

TEST(ScreenWriter, LeavingResetsTheTerminalAndPutsTheCursorBelowTheLastUsedRow) {
  TerminalCapabilities caps = capabilitiesOf("xterm-256color");
  ScreenWriter writer(caps, true);
  EXPECT_EQ(visible(writer.enter()), visible("\x1b[?1h\x1b=\x1b]12;#c0c0c0\a"));
  Screen screen = textScreen();
  write(screen, 3, 1, "Bye.");
  writer.update(screen, {25, 80});
  // The last row used is 3, so the cursor goes to row 4. The region is widened to all 25 rows
  // first, and the cursor colour and keypad modes that enter() set are taken back last.
  EXPECT_EQ(visible(writer.leave()),
            visible("\x1b[1;25r\x1b(B\x1b[m\x1b[?12l\x1b[?25h\x1b[4;1H\x1b]112\a\x1b[?1l\x1b>"));
  // A screen full to the bottom: the prompt goes on a new line below it.
  write(screen, 25, 1, "end");
  writer.update(screen, {25, 80});
  // There is no row 26 to go to, so a line feed on row 25 scrolls the terminal up by one.
  EXPECT_NE(writer.leave().find("\x1b[25;1H\r\n"), std::string::npos);
}

// The property: whatever screens follow one another, a terminal that takes
// the writer's bytes shows each one cell for cell, in the colours the
// terminal's palette gives the PC's, with the cursor where the Screen has it.
struct Terminal {
  const char* what;
  TerminalCapabilities caps;
};

std::vector<Terminal> terminals() {
  std::vector<Terminal> all{{"xterm-256color", capabilitiesOf("xterm-256color")},
                            {"rxvt-unicode (88 colours)", capabilitiesOf("rxvt-unicode")},
                            {"linux", capabilitiesOf("linux")},
                            {"xterm (8 colours)", capabilitiesOf("xterm")},
                            {"tmux-256color (no bce)", capabilitiesOf("tmux-256color")},
                            {"screen", capabilitiesOf("screen")},
                            {"vt100 (no colours)", capabilitiesOf("vt100")}};
  // An empty capability string means the terminal lacks it. The entries changed below force the
  // writer onto its other ways of moving, scrolling and clearing.
  TerminalCapabilities sixteen = capabilitiesOf("xterm-256color");
  sixteen.colours = 16;
  all.push_back({"sixteen colours", sixteen});
  TerminalCapabilities bare = capabilitiesOf("xterm-256color");
  bare.scrollRegion.clear();
  bare.column.clear();
  bare.row.clear();
  bare.right.clear();
  bare.up.clear();
  bare.down.clear();
  all.push_back({"xterm-256color without csr, hpa, vpa, cuf, cuu, cud", bare});
  TerminalCapabilities noIndn = capabilitiesOf("xterm-256color");
  noIndn.scrollForwardBy.clear();
  noIndn.clearScreen.clear();
  all.push_back({"xterm-256color without indn and clear", noIndn});
  return all;
}

// Works out each terminal cell from the Screen and compares it with the model. The layout, colours
// and glyphs come from the hosts' own functions, so a mistake in those would not show here; what
// is tested is that the bytes bring them to the right cells.
void expectShown(const TerminalModel& terminal, const Screen& screen, TerminalSize size, const Terminal& kind,
                 bool unicode, const std::string& context) {
  ASSERT_TRUE(terminal.unknown().empty()) << context << ": " << visible(terminal.unknown().front());
  const GridLayout layout = layOut(size.rows, size.columns, screen.width);
  const int colours = kind.caps.colours;
  const int border = screen.mode == DisplayMode::fourColour && layout.fits ? screen.background : 0;
  std::vector<std::string> notice =
      layout.fits ? std::vector<std::string>{} : sizeNotice(size.rows, size.columns, "terminal");
  // Centred, but never above row 0 when the notice has more lines than the terminal has rows.
  const int noticeTop = std::max(0, (size.rows - static_cast<int>(notice.size())) / 2);
  int mismatches = 0;
  for (int row = 0; row < size.rows; ++row) {
    for (int column = 0; column < size.columns; ++column) {
      char32_t glyph = ' ';
      PcColours pc{0, static_cast<std::uint8_t>(border)};
      if (!layout.fits) {
        const int line = row - noticeTop;
        if (line >= 0 && line < static_cast<int>(notice.size())) {
          const std::string& text = notice[static_cast<std::size_t>(line)];
          const int at = column - std::max(0, (size.columns - static_cast<int>(text.size())) / 2);
          if (at >= 0 && at < static_cast<int>(text.size()))
            glyph = static_cast<char32_t>(text[static_cast<std::size_t>(at)]);
          pc = {7, 0};
        }
      } else if (row >= layout.top && row < layout.top + layout.rows && column >= layout.left &&
                 column < layout.left + neededColumns) {
        const int offset = column - layout.left;
        // In the 40-column mode a cell is two terminal columns wide: offsets 0 and 1 are both
        // column 1, and 79 is column 40. Only the first of the two carries the glyph; the second
        // must be a space on the same background.
        const Cell& cell = screen.at(row - layout.top + 1, offset / layout.cellWidth + 1);
        pc = pcColoursOf(screen, cell);
        if (offset % layout.cellWidth == 0)
          glyph = unicode ? unicodeOf(cell.byte) : static_cast<char32_t>(asciiLookAlikeOf(cell.byte));
      }
      const TerminalModel::Cell& shown = terminal.at(row, column);
      bool right = shown.glyph == glyph;
      if (colours > 0) right = right && shown.background == backgroundFor(pc.background, colours);
      // The foreground of a blank does not show, so the writer may leave any colour there. Without
      // colours, only bold can tell the bright half of the palette, bit 8, from the rest.
      if (glyph != ' ') {
        const TerminalColour foreground = foregroundFor(pc.foreground, colours);
        if (colours > 0)
          right = right && shown.foreground == foreground.colour && shown.bold == foreground.bold;
        if (colours == 0) right = right && shown.bold == ((pc.foreground & 8) != 0);
      }
      // At most three cells are reported for a frame, since one misplaced move can put hundreds
      // wrong.
      if (!right && ++mismatches <= 3)
        ADD_FAILURE() << context << ": cell " << row << "," << column << " shows U+" << std::hex
                      << static_cast<int>(shown.glyph) << " in " << std::dec << shown.foreground << "/"
                      << shown.background << (shown.bold ? " bold" : "") << ", wanted U+" << std::hex
                      << static_cast<int>(glyph) << std::dec;
    }
  }
  // The layout may have fewer rows than the Screen; a cursor in a row left out has to be hidden.
  const bool cursorShown = layout.fits && screen.cursorVisible && screen.cursorRow <= layout.rows;
  // (An entry without civis cannot hide it.)
  if (!kind.caps.hideCursor.empty()) {
    EXPECT_EQ(terminal.cursorVisible(), cursorShown) << context;
  }
  if (cursorShown) {
    EXPECT_EQ(terminal.cursorRow(), layout.top + screen.cursorRow - 1) << context;
    // The Screen's cursor may stand one past the last column, and is then shown on the last: 41 of
    // 40 becomes 40, which is 78 columns into the grid.
    const int column = std::clamp(screen.cursorColumn, 1, screen.width);
    EXPECT_EQ(terminal.cursorColumn(), layout.left + (column - 1) * layout.cellWidth) << context;
  }
}

void mutate(Screen& screen, std::mt19937& random) {
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  // One time in ten the mode changes, one in ten the background (in the four-colour mode only) and
  // two in ten the window scrolls. Otherwise there is only the writing below.
  switch (pick(0, 9)) {
    case 0: {  // a display mode switch
      switchDisplayMode(screen, static_cast<DisplayMode>(pick(0, 2)));
      ++screen.clears;
      break;
    }
    case 1:
      if (screen.mode == DisplayMode::fourColour) screen.background = static_cast<std::uint8_t>(pick(0, 15));
      break;
    case 2:
    // A third of the scrolls may go up to 30 rows, more than the window has, to cover the case
    // where nothing of it remains.
    case 3: scroll(screen, pick(1, 3) == 1 ? pick(1, 30) : pick(1, 5)); break;
    default: break;
  }
  const int writes = pick(0, 6);
  for (int i = 0; i < writes; ++i) {
    const int row = pick(1, 25);
    const int column = pick(1, screen.width);
    const int length = pick(1, screen.width - column + 1);
    const auto colour = static_cast<std::uint8_t>(pick(0, 15));
    for (int at = column; at < column + length; ++at) {
      const int kind = pick(0, 9);
      // Half the bytes are printable ASCII, a fifth are spaces and the rest are any value, so that
      // control codes must be shown as glyphs and not sent raw.
      const auto byte = static_cast<std::uint8_t>(kind < 5   ? pick(0x20, 0x7E)
                                                  : kind < 7 ? ' '
                                                             : pick(0, 255));
      screen.at(row, at) = {byte, colour};
    }
  }
  screen.cursorVisible = pick(0, 3) != 0;
  screen.cursorRow = pick(1, 25);
  screen.cursorColumn = pick(1, screen.width + 1);
}

TEST(ScreenWriter, AnyRunOfScreensShowsCellForCellOnEveryKindOfTerminal) {
  const std::vector<TerminalSize> sizes{{25, 80}, {30, 100}, {24, 80}, {26, 81}, {20, 60}, {25, 80}};
  for (const Terminal& kind : terminals()) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
      // The seed alone decides the run, and a failure names it along with the frame, so the run
      // can be repeated.
      std::mt19937 random(seed);
      const bool unicode = seed % 3 != 0;
      ScreenWriter writer(kind.caps, unicode);
      // Seeds 1 to 12 start twice at each place in the list. At frames 25 and 50 the place moves
      // on by one each time, as 25 is one more than a multiple of 6.
      TerminalSize size = sizes[seed % sizes.size()];
      TerminalModel terminal(size.rows, size.columns, kind.caps.backColourErase);
      terminal.scribble();  // what the shell left
      Screen screen;
      switchDisplayMode(screen, static_cast<DisplayMode>(seed % 3));
      screen.clears = 1;
      for (int frame = 0; frame < 60; ++frame) {
        if (frame > 0 && frame % 25 == 0) {  // a resize: the terminal is redrawn in full
          size = sizes[(seed + static_cast<unsigned>(frame)) % sizes.size()];
          terminal = TerminalModel(size.rows, size.columns, kind.caps.backColourErase);
          terminal.scribble();
          // The new model holds none of what the writer remembers sending; without this it would
          // send only differences and leave the scribble standing.
          writer.forget();
        }
        mutate(screen, random);
        terminal.feed(writer.update(screen, size));
        const std::string context = std::string(kind.what) + ", seed " + std::to_string(seed) + ", frame " +
                                    std::to_string(frame) + ", " + std::to_string(size.columns) + "x" +
                                    std::to_string(size.rows);
        expectShown(terminal, screen, size, kind, unicode, context);
        // Later frames build on this one and would only repeat the failure.
        if (::testing::Test::HasFailure()) return;
      }
    }
  }
}

}  // namespace
