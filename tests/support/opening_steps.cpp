#include "tests/support/opening_steps.h"

#include <gtest/gtest.h>

#include "tests/support/text_rows.h"

namespace {

const std::string advert = "WANTED: Someone to babysit four year old...$50....Want the job? (y/n)";
const std::string livingRoom = "Living Room. Several nice chairs and a sofa lie about on an orange carpet.";

}  // namespace

bool askingForTheJob(const std::vector<std::string>& rows) {
  for (std::size_t row = 0; row + 1 < rows.size(); ++row)
    if (stripped(rows[row]) == advert) return stripped(rows[row + 1]) == ">";
  return false;
}

void reachTheQuestion(TmuxSession& session) {
  const auto until = std::chrono::steady_clock::now() + 60s;
  while (!session.waitForText("WANTED", 100ms) && std::chrono::steady_clock::now() < until)
    session.sendText("x");
  ASSERT_TRUE(session.waitFor(askingForTheJob, 60s)) << session.screenText();
}

void takeTheJob(TmuxSession& session) {
  ASSERT_NO_FATAL_FAILURE(reachTheQuestion(session));
  session.typeLine("y");
  ASSERT_TRUE(session.waitForText(livingRoom)) << session.screenText();
}
