#include "hosts/terminal/terminfo.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <string_view>

namespace {

std::string collected;
int collectByte(int byte) {
  collected += static_cast<char>(byte);
  return byte;
}

}  // namespace

bool terminfoKnows(const char* term) {
  int status = 0;
  if (setupterm(term, STDOUT_FILENO, &status) != OK) return false;
  del_curterm(cur_term);
  return true;
}

char* terminfoString(const char* name) {
  char* value = tigetstr(name);
  return value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

std::string capabilityBytes(const char* capability) {
  collected.clear();
  if (capability != nullptr) tputs(capability, 1, collectByte);
  return collected;
}

std::string cursorAddressBytes(int row, int column) {
  const char* move = terminfoString("cup");
  return move == nullptr ? std::string() : capabilityBytes(tiparm(move, row, column));
}

void writeToTerminal(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}
