#pragma once
// What a screen reader is told of the game: the lines it prints, each once
// and in order as it settles on the screen (the transcript's rule: a row has
// settled once the cursor has gone below it), for the page's polite live
// region. The region holds what was printed since the player's last Enter,
// so each answer is read once and the screen is never read again whole. The
// line being typed is not told: the page's text field holds it.

#include <string>
#include <vector>

#include "console/screen.h"
#include "hosts/shared/transcript/plain_transcript.h"

class Announcer {
 public:
  Announcer();

  // Each screen the game shows, and each just before the text window
  // scrolls (so that nothing scrolls away untold between two shows).
  void see(const Screen& screen);
  // The last screen of a game: everything still standing below what was told.
  void seeLast(const Screen& screen);
  // The Console's word on the line being typed (Host::lineEdited): while it
  // is typed its row is the player's; once it is done, an answer begins.
  void lineEdited(bool done);

  struct News {
    bool afterEnter = false;         // a line was entered since: what the region held is done with
    std::vector<std::string> lines;  // UTF-8, to add to the region
    friend bool operator==(const News&, const News&) = default;
  };
  // What settled since the last call.
  News take();

 private:
  void collect(const std::string& settled);

  PlainTranscript transcript_;
  bool reading_ = false;  // a line is being typed
  News news_;
};
