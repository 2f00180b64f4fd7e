#pragma once
// The lines of a text stream, as the player's answers come in. A line ends
// with LF or with CR LF (Windows' own line end, which Notepad writes); the
// last line may have no end at all. A UTF-8 byte-order mark at the very
// start of the stream, as Notepad writes one, is no part of the first line.

#include <istream>
#include <optional>
#include <string>

class LineReader {
 public:
  explicit LineReader(std::istream& in) : in_(in) {}

  // The next line without its line end; nothing at the end of the stream.
  std::optional<std::string> next();

 private:
  std::istream& in_;
  bool atStart_ = true;
};
