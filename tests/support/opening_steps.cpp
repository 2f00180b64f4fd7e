/*
 * Polls the terminal's rows to get past the opening, sending keys only until "WANTED" shows and
 * answering only once the bare prompt stands below the advert.
 */
#include "tests/support/opening_steps.h"

#include <gtest/gtest.h>

#include "tests/support/expected_lines.h"
#include "tests/support/text_rows.h"

bool askingForTheJob(const std::vector<std::string>& rows) {
  for (std::size_t row = 0; row + 1 < rows.size(); ++row)
    if (stripped(rows[row]) == expected::advert) return stripped(rows[row + 1]) == ">";
  return false;
}

void reachTheQuestion(TmuxSession& session) {
  const auto until = std::chrono::steady_clock::now() + 60s;
  while (!session.waitForText("WANTED", 100ms) && std::chrono::steady_clock::now() < until)
    session.sendText("x");
  ASSERT_TRUE(session.waitFor(askingForTheJob, 60s)) << session.screenText();
}

void takeTheJob(TmuxSession& session) {
  // A fatal failure returns only from the function it happens in; without this wrapper the "y"
  // would be typed anyway.
  ASSERT_NO_FATAL_FAILURE(reachTheQuestion(session));
  session.typeLine("y");
  ASSERT_TRUE(session.waitForText(expected::room[livingRoom][0])) << session.screenText();
}
