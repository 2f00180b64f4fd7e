#include "terminfo_entries.h"

#include <curses.h>
#include <gtest/gtest.h>
#include <term.h>
#include <unistd.h>

#include "hosts/terminal/terminfo.h"

TerminalCapabilities capabilitiesOf(const char* term) {
  int status = 0;
  if (setupterm(term, STDOUT_FILENO, &status) != OK) {
    ADD_FAILURE() << "no terminfo entry for " << term;
    return {};
  }
  TerminalCapabilities capabilities = currentTerminalCapabilities();
  // The capabilities are copies: the entry itself is not kept, so that the
  // many entries a test loads do not pile up.
  del_curterm(cur_term);
  return capabilities;
}
