#pragma once
// The one way out of the game. terminate (and a host whose terminal has gone
// away or that was told to stop by a signal) throws this; main catches it, so
// every destructor runs and the terminal gets its modes back.

struct Terminated {
  int status = 0;
};
