#pragma once
// The player's answers as typed lines from a stream: each line read becomes
// the keys a player would have typed for it, then Enter; the end of the
// input ends the game (Terminated with status 0). A host that takes its
// answers a line at a time hands these keys over when the game waits for one.

#include <deque>
#include <istream>
#include <string>

#include "console/key.h"
#include "hosts/shared/line_input/line_reader.h"

class TypedLines {
 public:
  // `utf8`: the stream is UTF-8; otherwise only ASCII is understood.
  TypedLines(std::istream& in, bool utf8) : lines_(in), utf8_(utf8) {}

  // Whether every key of the lines read so far has been handed over.
  bool empty() const { return keys_.empty(); }

  // Reads the next line as its keys and Enter, and returns it as the game's
  // line editor will show it (code page 437 bytes). Throws Terminated{0} at
  // the end of the input.
  std::string readLine();

  // The next key read; when none is left, the keys of the next line first.
  Key take();

 private:
  LineReader lines_;
  bool utf8_;
  std::deque<Key> keys_;
};
