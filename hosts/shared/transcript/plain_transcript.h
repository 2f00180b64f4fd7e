#pragma once
// The PC screen told as a stream of lines, for output that is no terminal: a
// log, a pipe, a screen reader. Screens go in as the game shows them; text
// comes out once it has settled, each line once, in the order it stood on the
// screen. A row has settled when the cursor has gone below it; rows are told
// apart as they scroll by their absolute line (row + scrolls), and every
// display-mode switch (which clears the screen) starts a new page. So the
// opening's gliding title lines come out once each, where they come to rest,
// and a prompt comes out with the line typed after it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/screen.h"

class PlainTranscript {
 public:
  // Turns a row's code page 437 bytes into the stream's characters.
  using Encoder = std::function<std::string(std::string_view)>;
  explicit PlainTranscript(Encoder encode);

  // The text that settled since the last call, '\n' ending each line. When
  // the game is about to wait for a typed line, the row being typed on is
  // written up to the cursor (the prompt), without its line end: the line
  // typed follows it once the row has settled.
  std::string update(const Screen& screen, bool awaitingLine);

  // The line just read for the game, as it will stand after the prompt: it is
  // written at once, since the game may print more than a screenful before
  // its next wait and scroll the row away unseen. Where a terminal has echoed
  // it already, line end included, the row is only marked as told.
  std::string typed(const Screen& screen, std::string_view echo, bool echoedByTerminal = false);

  // At the end of the run: everything still standing below the settled text.
  std::string finish(const Screen& screen);

 private:
  void startPage(const Screen& screen, std::string& out);
  void emitSettled(const Screen& screen, std::int64_t end, std::string& out);
  void emitLine(std::int64_t line, const std::string& text, std::string& out);
  void emitPrompt(const Screen& screen, std::string& out);
  void openText(std::string& out);  // the blank lines owed before new text
  void closePending(std::string& out);

  Encoder encode_;
  bool started_ = false;
  std::uint64_t page_ = 0;                   // Screen.clears of the page being told
  std::int64_t nextLine_ = 1;                // first absolute line not yet told
  bool pageHasText_ = false;                 // leading blank rows of a page are skipped
  bool anyText_ = false;                     // pages after the first get a blank line first
  std::size_t blankRun_ = 0;                 // blank rows seen, told only if text follows
  std::optional<std::int64_t> pendingLine_;  // the prompt's line, written in part
  std::string pendingPrefix_;
};
