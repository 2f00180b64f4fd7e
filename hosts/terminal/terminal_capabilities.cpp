/*
 * Turns capability strings into bytes ready to send, calling whatever expanding functions it was
 * given, so that it needs no terminfo library. An empty capability or a null function gives an
 * empty string.
 */
#include "hosts/terminal/terminal_capabilities.h"

std::string withoutPadding(const char* text) {
  std::string result;
  for (const char* at = text; at != nullptr && *at != '\0'; ++at) {
    if (at[0] == '$' && at[1] == '<') {
      const char* close = at + 2;
      while (*close != '\0' && *close != '>') ++close;
      // "a$<5>b" becomes "ab"; an unclosed "a$<5" is copied whole. The loop's own step then passes
      // the '>'.
      if (*close == '>') {
        at = close;
        continue;
      }
    }
    result += *at;
  }
  return result;
}

std::string TerminalCapabilities::expand(const std::string& capability, int first, int second) const {
  if (capability.empty() || expandNumbers == nullptr) return {};
  return expandNumbers(capability, first, second);
}

std::string TerminalCapabilities::expandWithText(const std::string& capability, const char* text) const {
  if (capability.empty() || expandText == nullptr) return {};
  return expandText(capability, text);
}

const std::string& ExpandedCapability::operator()(int first, int second) const {
  // (3, 7) gives 0x00030007; pairs stay distinct while both numbers fit in 16 bits.
  const std::uint32_t key =
      (static_cast<std::uint32_t>(first) << 16) | static_cast<std::uint32_t>(second & 0xFFFF);
  auto found = expanded_.find(key);
  if (found == expanded_.end()) {
    const bool expandable = !capability_.empty() && expand_ != nullptr;
    found = expanded_.emplace(key, expandable ? expand_(capability_, first, second) : std::string()).first;
  }
  // References into an unordered_map outlast later insertions.
  return found->second;
}

std::string repeatedText(const std::string& text, int count) {
  std::string result;
  for (int i = 0; i < count; ++i) result += text;
  return result;
}
