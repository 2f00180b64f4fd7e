#include "hosts/terminal/terminal_capabilities.h"

#include <curses.h>
#include <term.h>

#include <algorithm>

namespace {

bool flagOf(const char* name) { return tigetflag(name) > 0; }

// Drops terminfo's padding marks, $<5> and the like.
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

std::string stringOf(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return withoutPadding(value);
}

}  // namespace

TerminalCapabilities currentTerminalCapabilities() {
  use_extended_names(TRUE);
  TerminalCapabilities caps;
  caps.colours = std::max(0, tigetnum("colors"));
  caps.backColourErase = flagOf("bce");
  caps.autoMargins = flagOf("am");
  caps.eatsNewline = flagOf("xenl");
  if (const int value = tigetnum("lines"); value > 0) caps.entryLines = value;
  if (const int value = tigetnum("cols"); value > 0) caps.entryColumns = value;
  caps.cursorAddress = stringOf("cup");
  caps.column = stringOf("hpa");
  caps.row = stringOf("vpa");
  caps.right = stringOf("cuf");
  caps.right1 = stringOf("cuf1");
  caps.left = stringOf("cub");
  caps.left1 = stringOf("cub1");
  caps.up = stringOf("cuu");
  caps.up1 = stringOf("cuu1");
  caps.down = stringOf("cud");
  caps.down1 = stringOf("cud1");
  caps.carriageReturn = stringOf("cr");
  caps.scrollRegion = stringOf("csr");
  caps.scrollForward = stringOf("ind");
  caps.scrollForwardBy = stringOf("indn");
  caps.clearScreen = stringOf("clear");
  caps.resetAttributes = stringOf("sgr0");
  caps.bold = stringOf("bold");
  caps.foreground = stringOf("setaf");
  caps.background = stringOf("setab");
  caps.hideCursor = stringOf("civis");
  caps.showCursor = stringOf("cnorm");
  caps.keypadOn = stringOf("smkx");
  caps.keypadOff = stringOf("rmkx");
  caps.cursorColour = stringOf("Cs");
  caps.cursorColourReset = stringOf("Cr");
  caps.ringBell = stringOf("bel");
  return caps;
}

std::string expand(const std::string& capability, int first, int second) {
  if (capability.empty()) return {};
  return withoutPadding(tiparm(capability.c_str(), first, second));
}

std::string expandWithText(const std::string& capability, const char* text) {
  if (capability.empty()) return {};
  return withoutPadding(tiparm(capability.c_str(), text));
}

KeyStrings currentTerminalKeyStrings() {
  use_extended_names(TRUE);
  static constexpr std::pair<const char*, KeyKind> named[] = {
      {"kcub1", KeyKind::left},     {"kcuf1", KeyKind::right},     {"khome", KeyKind::home},
      {"ka1", KeyKind::home},       {"kfnd", KeyKind::home},       {"kend", KeyKind::end},
      {"kc1", KeyKind::end},        {"kslt", KeyKind::end},        {"kdch1", KeyKind::deleteKey},
      {"kich1", KeyKind::insert},   {"kent", KeyKind::enter},      {"kbs", KeyKind::backspace},
      {"kLFT5", KeyKind::ctrlLeft}, {"kRIT5", KeyKind::ctrlRight}, {"kEND5", KeyKind::ctrlEnd},
  };
  KeyStrings keys;
  for (const auto& [name, kind] : named)
    if (std::string bytes = stringOf(name); !bytes.empty()) keys.emplace_back(std::move(bytes), kind);
  for (auto& common : commonKeyStrings()) keys.push_back(std::move(common));
  return keys;
}

const std::string& ExpandedCapability::operator()(int first, int second) const {
  const std::uint32_t key =
      (static_cast<std::uint32_t>(first) << 16) | static_cast<std::uint32_t>(second & 0xFFFF);
  auto found = expanded_.find(key);
  if (found == expanded_.end()) found = expanded_.emplace(key, expand(capability_, first, second)).first;
  return found->second;
}

std::string repeatedText(const std::string& text, int count) {
  std::string result;
  for (int i = 0; i < count; ++i) result += text;
  return result;
}
