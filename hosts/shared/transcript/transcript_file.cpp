/*
 * Appends text to a file that stays open, turning each '\n' into the chosen line end and flushing
 * before write() returns.
 */
#include "hosts/shared/transcript/transcript_file.h"

#include <cerrno>
#include <cstring>

std::optional<TranscriptFile> TranscriptFile::open(const std::string& path, std::string_view lineEnd,
                                                   std::string& error) {
  // Binary, so that the line ends are the ones asked for on every system.
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (file == nullptr) {
    // Read at once, before another library call can overwrite errno.
    error = std::strerror(errno);
    return std::nullopt;
  }
  return TranscriptFile(file, lineEnd);
}

void TranscriptFile::write(std::string_view text) {
  if (text.empty()) return;
  std::string out;
  // A lower bound only: with "\r\n", the two bytes of "a\n" become three.
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '\n') {
      out += lineEnd_;
    } else {
      out += c;
    }
  }
  std::fwrite(out.data(), 1, out.size(), file_.get());
  std::fflush(file_.get());
}
