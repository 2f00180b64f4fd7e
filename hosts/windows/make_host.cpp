#include "hosts/make_host.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "hosts/windows/console_host.h"

std::unique_ptr<Host> makeHost() {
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
