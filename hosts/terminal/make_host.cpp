#include "hosts/make_host.h"

#include <unistd.h>

#include <ext/stdio_sync_filebuf.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <ostream>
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

// Standard input and output as std::cin and std::cout see them (through C's
// stdio), made only when the game plays as lines: <iostream>'s standard
// streams would be built, with the C++ library's whole locale, before main.
struct StandardStreams {
  __gnu_cxx::stdio_sync_filebuf<char> inBuffer{stdin};
  __gnu_cxx::stdio_sync_filebuf<char> outBuffer{stdout};
  std::istream in{&inBuffer};
  std::ostream out{&outBuffer};
};

StandardStreams& standardStreams() {
  static StandardStreams streams;
  return streams;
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
  StandardStreams& streams = standardStreams();
  return std::make_unique<PlainStreamHost>(streams.in, streams.out, localeIsUtf8(), terminalEchoes);
}

// A process plays one game.
bool anotherGame() { return false; }
