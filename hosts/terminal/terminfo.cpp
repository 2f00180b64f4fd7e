#include "hosts/terminal/terminfo.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

bool loadTerminfo(const char* term) {
  int status = 0;
  return setupterm(term, STDOUT_FILENO, &status) == OK;
}

void writeToTerminal(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}
