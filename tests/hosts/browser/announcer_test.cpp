// What the page's live region is given: turns played on a real Console,
// every screen its host is shown (and every one just before a scroll)
// handed to the Announcer as the browser host does.
#include "hosts/browser/announcer.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/silent_host.h"
#include "console/terminated.h"
#include "tests/support/scripted_host.h"

namespace {

using News = Announcer::News;

}  // namespace

// (In the class's own namespace, where GoogleTest looks for it.)
void PrintTo(const Announcer::News& news, std::ostream* out) {
  *out << (news.afterEnter ? "after Enter:" : "more:");
  for (const std::string& line : news.lines) *out << " [" << line << "]";
}

namespace {

// Keys and time come from scripted, while every screen shown or about to scroll goes to announcer.
// What each show makes ready to tell is collected in news, in order, so a test can compare the
// whole evening at once.
class AnnouncingHost final : public SilentHost {
 public:
  Time now() override { return scripted.now(); }
  std::optional<Key> waitKey(std::optional<Time> deadline) override { return scripted.waitKey(deadline); }
  void show(const Screen& screen) override {
    scripted.show(screen);
    announcer.see(screen);
    News fresh = announcer.take();
    // A show that brings nothing new leaves no entry, so the expected lists need not count how
    // often the Console redraws. An after-Enter mark is kept even without lines.
    if (fresh.afterEnter || !fresh.lines.empty()) news.push_back(std::move(fresh));
  }
  // Seen but not taken: rows about to leave the top come out with the next show, which is how
  // thirty hints, more than the screen's rows, still arrive in one News.
  void scrolling(const Screen& screen) override { announcer.see(screen); }
  void lineEdited(std::string_view, int, bool done) override { announcer.lineEdited(done); }
  double secondsSinceMidnight() override { return 0; }

  ScriptedHost scripted;
  Announcer announcer;
  std::vector<News> news;
};

struct Game {
  Game() { console.setDisplayMode(DisplayMode::text); }
  void prompt(std::string_view typed) {
    // The keys are queued first because readLine takes them from the host while it runs.
    host.scripted.typeLine(typed);
    console.printText(">");
    (void)console.readLine();
  }
  // Declared before console, which is constructed over it; members are initialized in this order.
  AnnouncingHost host;
  Console console{host, std::make_unique<ScriptedRandom>()};
};

TEST(Announcer, EachAnswerIsToldOnceAfterItsEnterWithoutTheLineTyped) {
  Game game;
  game.console.printLine("Living Room. Several nice chairs.");
  game.console.printLine();
  game.console.printLine("\xC4\xC4\xC4\xC4 ....");  // a picture, no words
  game.prompt("look");
  game.console.printLine("Living Room. Several nice chairs.");
  game.console.printText("A \x82t\x82 day.");
  game.console.printLine();
  game.prompt("help");
  for (int hint = 1; hint <= 30; ++hint) game.console.printLine("Hint " + std::to_string(hint));  // no wait
  // A line broken off unfinished: Ctrl-Break makes readLine throw Terminated, and *Break* is
  // expected under the after-Enter mark although Enter was not pressed.
  game.host.scripted.type("get");
  game.host.scripted.press(Key::of(KeyKind::ctrlBreak));
  game.console.printText(">");
  EXPECT_THROW((void)game.console.readLine(), Terminated);
  // This screen has already been told, so handing it over again must add neither lines nor a mark.
  game.host.announcer.seeLast(game.host.scripted.lastShown());
  EXPECT_EQ(game.host.announcer.take(), News{});

  std::vector<std::string> hints;
  for (int hint = 1; hint <= 30; ++hint) hints.push_back("Hint " + std::to_string(hint));
  // The room's line is expected twice, since the second is a new answer even though its text is
  // the same. The prompts with their typed words and the picture row are absent.
  const std::vector<News> expected{
      {false, {"Living Room. Several nice chairs."}},
      {true, {"Living Room. Several nice chairs.", "A \u00E9t\u00E9 day."}},
      {true, hints},
      {true, {"*Break*"}},
  };
  EXPECT_EQ(game.host.news, expected);
}

TEST(Announcer, TheLastScreenTellsWhatStillStandsBelow) {
  Game game;
  game.prompt("q");
  game.console.printLine("     Look out for the sequel!");
  game.console.printText("Bye");
  EXPECT_THROW(game.console.terminate(), Terminated);
  game.host.announcer.seeLast(game.host.scripted.lastShown());
  // Bye was printed without a line end and is missing from what the shows told; only seeLast
  // brings it out. Its mark is false because the Enter was already reported with the sequel's
  // line.
  EXPECT_EQ(game.host.news, (std::vector<News>{{true, {"Look out for the sequel!"}}}));
  EXPECT_EQ(game.host.announcer.take(), (News{false, {"Bye"}}));
}

TEST(Announcer, ANewPageIsToldFromItsTopAndTheTitlesWhereTheyRest) {
  Game game;
  game.console.setDisplayMode(DisplayMode::fourColour);
  // Each pass blanks the row below before writing its own: the first blanks 25 and writes 24, the
  // last blanks 5 and writes 4, so one copy of the title remains.
  for (int row = 24; row >= 4; --row) {  // a title line climbing to row 4
    game.console.moveCursor(row + 1, 1);
    game.console.printText("                ");
    game.console.moveCursor(row, 1);
    game.console.printText("And now...");
  }
  game.console.moveCursor(9, 1);
  game.console.pause(1);
  game.console.setDisplayMode(DisplayMode::text);
  game.console.printLine("WANTED: Someone to babysit.");
  game.prompt("y");
  // The title is told once, from where it rests, and the new page separately. The Enter after y
  // leaves no entry because no screen is shown after it.
  EXPECT_EQ(game.host.news,
            (std::vector<News>{{false, {"And now..."}}, {false, {"WANTED: Someone to babysit."}}}));
}

}  // namespace
