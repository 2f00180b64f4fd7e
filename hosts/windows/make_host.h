#pragma once
// The machine the game runs on under Windows: the console window it was
// started in.

#include <memory>

#include "console/host.h"

std::unique_ptr<Host> makeHost();
