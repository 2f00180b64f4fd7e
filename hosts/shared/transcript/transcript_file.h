#pragma once
// The file --transcript names: opened for appending before the game starts,
// so that a name that cannot be used is refused at once, and written with
// the platform's line ends and flushed at every write, so that a game killed
// mid-evening leaves every finished turn in it.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TranscriptFile {
 public:
  // The file at `path`, or nothing and the system's reason in `error`.
  // `lineEnd` replaces every '\n' written ("\r\n" on Windows).
  static std::optional<TranscriptFile> open(const std::string& path, std::string_view lineEnd,
                                            std::string& error);

  void write(std::string_view text);

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  TranscriptFile(std::FILE* file, std::string_view lineEnd) : file_(file), lineEnd_(lineEnd) {}

  std::unique_ptr<std::FILE, Closer> file_;
  std::string lineEnd_;
};
