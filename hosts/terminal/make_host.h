#pragma once
// Picks the machine the game runs on: the terminal when standard input and
// output are one that terminfo knows, a plain stream of lines otherwise.

#include <memory>

#include "console/host.h"

std::unique_ptr<Host> makeHost();
