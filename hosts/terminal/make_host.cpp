#include "hosts/make_host.h"

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "hosts/stream/plain_stream_host.h"
#include "hosts/terminal/host_environment.h"
#include "hosts/terminal/terminal_host.h"
#include "hosts/terminal/terminfo.h"

namespace {

// A terminal the host can drive: both ends are one, and terminfo knows its TERM.
bool terminalUsable() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) return false;
  const char* term = std::getenv("TERM");
  if (term == nullptr || std::string_view(term).empty() || std::string_view(term) == "dumb") return false;
  return loadTerminfo(term);
}

}  // namespace

std::unique_ptr<Host> makeHost(const HostOptions& options) {
  std::setlocale(LC_CTYPE, "");  // the character type is all the game asks of the locale
  if (!options.plainStream && terminalUsable()) {
    try {
      return std::make_unique<TerminalHost>();
    } catch (const std::runtime_error&) {
      // The entry cannot address the cursor: the game still plays, as lines.
    }
  }
  const bool terminalEchoes = isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0;
  return std::make_unique<PlainStreamHost>(std::cin, std::cout, localeIsUtf8(), terminalEchoes);
}

// A process plays one game.
bool anotherGame() { return false; }
