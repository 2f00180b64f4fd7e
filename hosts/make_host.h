#pragma once
// The machine the program plays on: the host the build picked
// (MOONRATTLE_HOST in hosts/CMakeLists.txt) defines these.

#include <memory>

#include "console/host.h"

// What the command line asks of the host.
struct HostOptions {
  // --plain: the plain stream of lines, even where the host could drive a
  // screen (for screen readers and braille displays). A page ignores it.
  bool plainStream = false;
};

// The host for the next game. A host that has more than one way to show the
// game (a terminal, or a plain stream of lines when there is none) chooses
// here.
std::unique_ptr<Host> makeHost(const HostOptions& options);

// Asked after each game, once its host is gone: whether the machine offers
// another. A process ends after one; a page leaves the last screen standing
// and waits for the player to ask for another.
bool anotherGame();
