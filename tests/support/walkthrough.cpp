/*
 * Reads the walkthrough table into steps and checks the order in which awaited texts turn up on
 * screen. Each row is split at its bars and its expected lines are looked up at once, so a
 * malformed row stops the load with its line number. AwaitedTexts keeps just the await steps and a
 * count of how far they have come; after note finds one, remedied must be called before the next,
 * or note reports it.
 */
#include "tests/support/walkthrough.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "tests/support/expected_lines.h"

namespace {

// "kind | line | text name"
WalkthroughStep readStep(const std::string& row, int lineNumber) {
  const std::size_t bar1 = row.find('|');
  // Without a first bar this is npos too, so one test below catches both too few bars and, by
  // searching on, a third.
  const std::size_t bar2 = bar1 == std::string::npos ? bar1 : row.find('|', bar1 + 1);
  const auto refuse = [&](const std::string& what) {
    throw std::runtime_error(std::string(MOONRATTLE_WALKTHROUGH) + ":" + std::to_string(lineNumber) + ": " +
                             what);
  };
  if (bar2 == std::string::npos || row.find('|', bar2 + 1) != std::string::npos)
    refuse("not three fields between bars");
  const std::string kind = stripped(row.substr(0, bar1));
  WalkthroughStep step{WalkthroughStep::Kind::say,
                       stripped(row.substr(bar1 + 1, bar2 - bar1 - 1)),
                       stripped(row.substr(bar2 + 1)),
                       {}};
  if (kind == "remedy")
    step.kind = WalkthroughStep::Kind::remedy;
  else if (kind == "await")
    step.kind = WalkthroughStep::Kind::await;
  else if (kind != "say")
    refuse("no step is called \"" + kind + "\"");
  step.text = expected::lines(step.textName);
  return step;
}

}  // namespace

std::vector<WalkthroughStep> eveningWalkthrough() {
  std::ifstream file(MOONRATTLE_WALKTHROUGH);
  if (!file) throw std::runtime_error(std::string("cannot read ") + MOONRATTLE_WALKTHROUGH);
  std::vector<WalkthroughStep> steps;
  int lineNumber = 0;
  for (std::string row; std::getline(file, row);) {
    ++lineNumber;
    if (row.empty() || row[0] == '#' || trimmed(row).empty()) continue;
    steps.push_back(readStep(row, lineNumber));
  }
  return steps;
}

AwaitedTexts::AwaitedTexts(const std::vector<WalkthroughStep>& steps) {
  for (const WalkthroughStep& step : steps)
    if (step.kind == WalkthroughStep::Kind::await) awaited_.push_back({step.textName, step.text});
}

std::vector<std::string> AwaitedTexts::note(const Lines& rows) {
  std::vector<std::string> wrong;
  for (std::size_t n = 0; n < awaited_.size(); ++n) {
    if (!holdsInOrder(rows, awaited_[n].text)) continue;
    const std::string& name = awaited_[n].name;
    if (n != cameSoFar_) wrong.push_back(name + " came out of turn: they come in the walkthrough's order");
    if (underWay_) wrong.push_back(name + " came while an escapade was under way");
    // A repeat must not lower the count. If text 3 comes when text 1 was due, the count becomes 4,
    // and came then answers true for the skipped 1 and 2 as well.
    cameSoFar_ = std::max(cameSoFar_, n + 1);
    underWay_ = true;
  }
  return wrong;
}

bool AwaitedTexts::came(const std::string& name) const {
  for (std::size_t n = 0; n < cameSoFar_; ++n)
    if (awaited_[n].name == name) return true;
  return false;
}
