#include "hosts/make_host.h"

#include <stdexcept>

#include "hosts/stream/plain_stream_host.h"
#include "hosts/windows/standard_streams.h"
#include "hosts/windows/windows_host.h"

namespace {

bool isConsole(DWORD which) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(which), &mode) != 0;
}

}  // namespace

// The console window when the game has one at both ends and is not asked for
// plain lines; otherwise (--plain, input or output redirected to a file or a
// pipe, a Cygwin or MSYS2 terminal) the plain stream of lines, in UTF-8,
// which reaches a console window in UTF-16 whatever its code page.
std::unique_ptr<Host> makeHost(const HostOptions& options) {
  if (!options.plainStream && isConsole(STD_INPUT_HANDLE) && isConsole(STD_OUTPUT_HANDLE)) {
    try {
      return std::make_unique<WindowsHost>();
    } catch (const std::runtime_error&) {
      // The game still plays, as lines.
    }
  }
  // The streams outlive the host, which tells its last lines as it goes.
  static StandardStreams streams;
  return std::make_unique<PlainStreamHost>(streams.in(), streams.out(), true, streams.terminalEchoes());
}

// A process plays one game.
bool anotherGame() { return false; }
