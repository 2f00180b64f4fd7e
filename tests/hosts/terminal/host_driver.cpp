// Drives the real host with hand-made screens, to look at it in a terminal
// (or in tmux) without the game: a title line climbing the four-colour
// screen, a box-drawn banner, then text mode, where every key pressed is
// named on the screen. q ends with status 0; Ctrl+C with status 0 as well.

#include <cstdio>
#include <string>

#include "console/clock.h"
#include "console/terminated.h"
#include "console/text_screen.h"
#include "hosts/make_host.h"

namespace {

// Text past screen.width is cut off, so on the 40-column screen a long string ends at column 40.
// The row is not checked; callers pass one the screen has.
void write(Screen& screen, int row, int column, std::string_view bytes, std::uint8_t colour = 7) {
  for (char byte : bytes) {
    if (column > screen.width) break;
    screen.at(row, column++) = Cell{static_cast<std::uint8_t>(byte), colour};
  }
}

Screen blank(DisplayMode mode) {
  Screen screen;
  screen.mode = mode;
  screen.width = mode == DisplayMode::fourColour ? 40 : 80;
  return screen;
}

// The table is indexed by the enumerator's value, so its order must follow KeyKind's and a new
// kind needs a name here.
const char* kindName(KeyKind kind) {
  static const char* names[] = {"character", "enter", "backspace", "delete",    "left",    "right",
                                "home",      "end",   "ctrlLeft",  "ctrlRight", "ctrlEnd", "escape",
                                "insert",    "tab",   "ctrlBreak", "other"};
  return names[static_cast<int>(kind)];
}

// Keys pressed meanwhile are read and thrown away. The deadline is fixed before the loop, so they
// do not lengthen the pause.
void pause(Host& host, int milliseconds) {
  const Time until = host.now() + Time(milliseconds * 1000);
  while (host.waitKey(until)) {}
}

void run(Host& host) {
  Screen screen = blank(DisplayMode::fourColour);
  screen.background = 5;
  screen.clears = 1;
  // Each step shows the last position first, then blanks the row below and writes the title one
  // row higher. The 25 spaces are as long as the title, so no trace of it is left. The title's
  // last place, row 6, is shown only by the show() after the loop.
  for (int row = 24; row >= 6; --row) {
    screen.cursorRow = row;
    host.linger(screen, clockTick);
    write(screen, row + 1, 1, std::string(25, ' '));
    write(screen, row, 1, "               And now...");
  }
  host.show(screen);
  pause(host, 1000);

  screen = blank(DisplayMode::twoColour);
  screen.clears = 2;
  write(screen, 10, 13, "\xDA\xC4\xC4\xC4\xBF \xC2   \xC2 \xDA\xC4\xC4\xC4\xBF");
  write(screen, 11, 13, "\xB3   \xB3 \xB3   \xB3 \xC3\xC4\xC4\xC4\xB4  \x82 \x98 \x81");
  write(screen, 12, 13, "\xC0\xC4\xC4\xC4\xD9 \xC0\xC4\xC4\xC4\xD9 \xC1   \xC1");
  screen.cursorRow = 13;
  host.show(screen);
  pause(host, 1000);

  screen = blank(DisplayMode::text);
  screen.clears = 3;
  write(screen, 1, 1, "Keys are named below; q leaves. Colours:");
  for (int colour = 0; colour < 16; ++colour) write(screen, 2, 1 + colour * 3, "##", colour);
  int row = 4;
  while (true) {
    write(screen, textWindowBottom, 1, ">", PcColour::lightGreen);
    screen.cursorRow = textWindowBottom;
    screen.cursorColumn = 2;
    screen.cursorVisible = true;
    host.show(screen);
    const auto key = host.waitKey(std::nullopt);
    if (!key) continue;
    if (key->kind == KeyKind::character && key->byte == 'q') throw Terminated{0};
    if (key->kind == KeyKind::ctrlBreak) {
      write(screen, textWindowBottom, 2, "*Break*");
      host.show(screen);
      throw Terminated{0};
    }
    // The name fills columns 1 to 10 and the number 12 to 14, which leaves column 16 for the
    // character itself. The 40 spaces wipe what an earlier round left in the row.
    char line[80];
    std::snprintf(line, sizeof line, "%-10s %3d", kindName(key->kind), key->byte);
    write(screen, row, 1, std::string(line) + std::string(40, ' '));
    if (key->kind == KeyKind::character) write(screen, row, 16, std::string(1, static_cast<char>(key->byte)));
    row = row == 22 ? 4 : row + 1;
    if (key->kind == KeyKind::enter) host.bell();
  }
}

}  // namespace

int main() {
  int status = 0;
  {
    // The inner block destroys the host before main returns, also after a Terminated, which is
    // caught while the host still lives.
    auto host = makeHost(HostOptions{});
    try {
      run(*host);
    } catch (const Terminated& end) {
      status = end.status;
    }
  }
  return status;
}
