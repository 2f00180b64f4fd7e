#pragma once
// The whole evening every host's end-to-end test plays, read from
// evening_walkthrough.txt (which says how its steps go), and the rules the
// texts it awaits keep.

#include <string>
#include <vector>

#include "tests/support/text_rows.h"

struct WalkthroughStep {
  enum class Kind { say, remedy, await };
  Kind kind;
  std::string line;      // as the player types it
  std::string textName;  // in expected_lines.txt
  Lines text;            // what the answer must hold
};

// The evening's steps; throws on a step it cannot read or a text the table
// lacks.
std::vector<WalkthroughStep> eveningWalkthrough();

// Which awaited texts have come so far, and whether an escapade is under way
// (from an awaited text to the next remedy).
class AwaitedTexts {
 public:
  explicit AwaitedTexts(const std::vector<WalkthroughStep>& steps);

  // Notes the awaited texts that rows of the screen hold (an answer, or the
  // screen before the first prompt); returns what was wrong with them: a text
  // out of turn, or one that came while an escapade was under way.
  std::vector<std::string> note(const Lines& rows);
  // The remedy's answer has been noted.
  void remedied() { underWay_ = false; }
  bool came(const std::string& name) const;

 private:
  struct Awaited {
    std::string name;
    Lines text;
  };
  std::vector<Awaited> awaited_;  // in the order they must come
  std::size_t cameSoFar_ = 0;
  bool underWay_ = false;
};
