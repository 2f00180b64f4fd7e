#pragma once
// A command run by sh, as the end-to-end tests run the real program through
// a pipe: what it wrote on its standard output, and its exit status (-1 when
// it could not be run or did not exit).

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

struct CommandResult {
  std::string output;
  int status = -1;
};

inline CommandResult runCommand(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer{};
  for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    result.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}
