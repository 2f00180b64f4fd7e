#include "story/opening.h"

#include <string>

#include "story/banner.h"
#include "words/passage.h"
#include "words/upper_case.h"

namespace {

constexpr std::string_view mark = speechMark;

// The typewriter's sound: each character the advert types knocks low and
// then ticks high, back to back, so a character takes 1.5 ticks.
struct TypewriterTone {
  int hertz;
  double ticks;
};
constexpr TypewriterTone typewriterKnock{100, 0.5};  // 100 Hz for half a tick
constexpr TypewriterTone typewriterTick{12000, 1};   // 12 kHz for one tick

struct TitleLine {
  std::string_view text;
  int firstRow;
  int lastRow;
};

// Each glides up from near the bottom; the scrolls its first line ends cause
// lift the lines above, so they come to rest on rows 4, 9 and 14.
constexpr TitleLine titleLines[] = {
    {"               And now...", 24, 6},
    {"The night you shan't forget shall be...", 23, 10},
    {"    The night his parents went out!", 23, 14},
};

constexpr std::string_view advert = "WANTED: Someone to babysit four year old...$50....Want the job? (y/n)";

const Passage arrival = {
    {"Type HELP anytime if you need it!!"},
    {},
    {"You walk up to the door and knock. The father and mother appear:"},
    {mark, "Hello, Miss. Take good care of our son while we're out.", mark, " They hop into"},
    {"one of two cars, and drive off into the night..."},
    {"A little cherub-faced boy appears at the door:"},
    {mark, "Hewwo, wady! Nice ta has you here to babyfit me.", mark},
    {"He runs into the hall, leaving you alone in the living room..."},
    {},
    {},
    {},
};

void printEmptyLines(Console& console, int count) {
  for (int i = 0; i < count; ++i) console.printLine();
}

void glideTitleLine(Console& console, const TitleLine& line) {
  const std::string eraser(line.text.size(), ' ');
  scrollTitleLine(console, line.text, eraser, line.firstRow, line.lastRow);
}

// Here and under the banner the waits are two-second pauses in a row, never
// one longer pause: a key cuts short only the pause it falls in, so a key
// pressed early skips a moment of the opening, not the rest of it.
void showTitleLines(Console& console) {
  console.setDisplayMode(DisplayMode::fourColour);
  console.setColour(PcColour::magenta);
  glideTitleLine(console, titleLines[0]);
  console.pause(2);
  glideTitleLine(console, titleLines[1]);
  console.pause(2);
  console.pause(2);
  glideTitleLine(console, titleLines[2]);
  console.pause(2);
  console.pause(2);
}

void showBanner(Console& console) {
  console.setDisplayMode(DisplayMode::twoColour);
  console.moveCursor(10);
  for (std::string_view row : titleBanner) console.printLine(row);
  console.pause(2);
  console.pause(2);
}

void typeAdvert(Console& console) {
  console.setDisplayMode(DisplayMode::text);
  console.setColour(PcColour::lightGrey);
  printEmptyLines(console, 25);  // down to the bottom row of the text window
  typewriterPrint(console, advert);
  console.printLine();
}

// Asks until the first character of the answer, upper-cased, is Y or N.
// Returns on Y; N ends the program.
void askForTheJob(Console& console) {
  for (;;) {
    console.printText(">");
    const std::string answer = upperCase(console.readLine());
    if (answer.starts_with('Y')) return;
    if (answer.starts_with('N')) {
      console.printLine("A wise decision.");
      console.pause(2);
      console.terminate();
    }
    console.beep();
    console.printLine("Well...DOST THOU WANT THE JOB???");
  }
}

}  // namespace

void runOpening(Console& console) {
  showTitleLines(console);
  showBanner(console);
  typeAdvert(console);
  console.discardKeys(99);  // keys pressed while the opening ran never answer the question
  askForTheJob(console);
  printEmptyLines(console, 10);
  printPassage(console, arrival);
}

void scrollTitleLine(Console& console, std::string_view text, std::string_view eraser, int firstRow,
                     int lastRow) {
  // No wait between rows: the eraser on the row below blanks the copy the row
  // before left, so the line climbs one row per step and leaves no trail.
  for (int row = firstRow; row >= lastRow; --row) {
    console.moveCursor(row, 1);
    console.printLine(text);
    console.moveCursor(row + 1, 1);
    console.printLine(eraser);
  }
}

void typewriterPrint(Console& console, std::string_view text) {
  // Each tone waits for the one before it, so every character after the
  // first follows its predecessor by the knock's and the tick's 1.5 ticks.
  for (char c : text) {
    console.printText(std::string_view(&c, 1));
    console.tone(typewriterKnock.hertz, typewriterKnock.ticks);
    console.tone(typewriterTick.hertz, typewriterTick.ticks);
  }
}
