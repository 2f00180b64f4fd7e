/*
 * Makes the named terminfo entry current before reading capabilities; a failed load is recorded
 * without stopping.
 */
#include "terminfo_entries.h"

#include <curses.h>
#include <gtest/gtest.h>
#include <term.h>
#include <unistd.h>

TerminalCapabilities capabilitiesOf(const char* term) {
  int status = 0;
  if (setupterm(term, STDOUT_FILENO, &status) != OK) ADD_FAILURE() << "no terminfo entry for " << term;
  return currentTerminalCapabilities();
}
