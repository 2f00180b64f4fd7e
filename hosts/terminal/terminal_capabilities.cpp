/*
 * Cuts padding marks out of terminal control strings, fills in their parameters through the
 * callbacks supplied, and repeats plain strings. An empty capability or null callback yields an
 * empty string. Short numeric expansions are kept in one shared string, indexed by both
 * parameters, for later calls to copy.
 */
#include "hosts/terminal/terminal_capabilities.h"

// "a$<5>b" gives "ab"; an unclosed "$<" stays as text, and null gives an empty string.
std::string withoutPadding(const char* text) {
  std::string result;
  for (const char* at = text; at != nullptr && *at != '\0'; ++at) {
    if (at[0] == '$' && at[1] == '<') {
      const char* close = at + 2;
      while (*close != '\0' && *close != '>') ++close;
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

std::string ExpandedCapability::operator()(int first, int second) const {
  auto expand = [&] {
    const bool expandable = !capability_.empty() && expand_ != nullptr;
    return expandable ? expand_(capability_, first, second) : std::string();
  };
  // A negative number would turn into a huge index, and a large one would swell the tables.
  if (first < 0 || second < 0 || first >= keptLimit || second >= keptLimit) return expand();
  const auto firstIndex = static_cast<std::size_t>(first), secondIndex = static_cast<std::size_t>(second);
  if (places_.size() <= firstIndex) places_.resize(firstIndex + 1);
  std::vector<std::uint32_t>& bySecond = places_[firstIndex];
  if (bySecond.size() <= secondIndex) bySecond.resize(secondIndex + 1);
  std::uint32_t& place = bySecond[secondIndex];
  if (place == 0) {
    const std::string expansion = expand();
    if (expansion.size() >= 255 || kept_.size() >= (1U << 23)) return expansion;  // too long to keep
    // The low byte holds length plus one, so 0 means not yet expanded and even an empty result is
    // kept; 6 bytes at offset 10 give 2567. The limits above make both fit 32 bits.
    place = static_cast<std::uint32_t>(kept_.size() << 8 | (expansion.size() + 1));
    kept_ += expansion;
  }
  return kept_.substr(place >> 8, (place & 0xFF) - 1);
}

std::string repeatedText(const std::string& text, int count) {
  std::string result;
  for (int i = 0; i < count; ++i) result += text;
  return result;
}
