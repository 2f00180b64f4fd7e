/*
 * Reads lines with getline and trims what it leaves: a byte-order mark on the first line and one
 * trailing CR.
 */
#include "hosts/shared/line_input/line_reader.h"

#include <string_view>

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::optional<std::string> LineReader::next() {
  std::string line;
  if (!std::getline(in_, line)) return std::nullopt;
  if (atStart_ && line.starts_with(byteOrderMark)) line.erase(0, byteOrderMark.size());
  atStart_ = false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}
