#pragma once
// Real terminals' entries from the terminfo database, for tests. Kept apart
// from the tests themselves: <term.h> defines a macro for every capability.

#include "hosts/terminal/terminal_capabilities.h"

TerminalCapabilities capabilitiesOf(const char* term);
