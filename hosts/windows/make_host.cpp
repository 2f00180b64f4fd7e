#include "hosts/make_host.h"

#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "hosts/stream/plain_stream_host.h"
#include "hosts/windows/console_host.h"

std::unique_ptr<Host> makeHost(const HostOptions& options) {
  if (options.plainStream) {
    // ASCII look-alikes, which every console code page shows as they are;
    // a console in its ordinary mode echoes the lines typed itself.
    const bool consoleEchoes = _isatty(_fileno(stdin)) != 0 && _isatty(_fileno(stdout)) != 0;
    return std::make_unique<PlainStreamHost>(std::cin, std::cout, false, consoleEchoes);
  }
  try {
    return std::make_unique<ConsoleHost>();
  } catch (const std::runtime_error& failure) {
    // Without a console (input or output redirected) there is nothing to
    // play in.
    std::fprintf(stderr, "%s\n", failure.what());
    std::exit(1);
  }
}

// A process plays one game.
bool anotherGame() { return false; }
