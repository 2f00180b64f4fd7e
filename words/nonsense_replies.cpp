#include "words/nonsense_replies.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "state/numbered_array.h"

namespace {

constexpr NumberedArray<std::string_view, 6> nonsenseReplies = {{
    "Aw, c'mon!",
    "Nice try.",
    "Do you expect that to work?",
    "Your kidding.",
    "Now really!",
    "Try typing HELP",
}};

}  // namespace

ResumePoint replyNonsense(Console& console) {
  int k = static_cast<int>(std::floor(console.randomUnit() * 6)) + 1;
  // randomUnit stays below 1; the clamp only keeps a faulty draw inside the table.
  k = std::clamp(k, 1, static_cast<int>(nonsenseReplies.size()));
  console.printLine(nonsenseReplies[k - 1]);
  return ResumePoint::promptPoint;
}
