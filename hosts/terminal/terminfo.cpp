#include "hosts/terminal/terminfo.h"

#include <curses.h>
#include <sys/mman.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace {

// tigetflag gives -1 for a name that is no flag, so a plain test for non-zero would take that as
// true.
bool flagOf(const char* name) { return tigetflag(name) > 0; }

std::string stringOf(const char* name) {
  const char* value = tigetstr(name);
  // Null means that the entry lacks the string, and -1 that the name is no string capability; both
  // become empty, which the rest of the program reads as "cannot do this".
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return withoutPadding(value);
}

std::string expandNumbers(const std::string& capability, int first, int second) {
  // tiparm's result lies in a buffer that its next call reuses, so it is copied out at once.
  return withoutPadding(tiparm(capability.c_str(), first, second));
}

std::string expandText(const std::string& capability, const char* text) {
  return withoutPadding(tiparm(capability.c_str(), text));
}

// ncurses reads an entry through buffers of 32 KiB on the stack, nested
// three deep, and a page of the stack once written stays the process's for
// the whole evening. Below this function's frame nothing is live: those
// pages are handed back, to be zero-filled if the stack ever grows as deep.
[[gnu::noinline]] void giveBackStackBelowHere() {
#if defined(MADV_DONTNEED)
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pageSize <= 0) return;
  const auto page = static_cast<std::uintptr_t>(pageSize);
  // What ncurses went down, with room, in whole pages: the kernel rounds the
  // length up, and a page more would reach into the live frames above.
  const std::uintptr_t depth = (3 * 32768 + 2 * page + page - 1) & ~(page - 1);
  volatile char here = 0;
  const std::uintptr_t below = (reinterpret_cast<std::uintptr_t>(&here) - page) & ~(page - 1);
  // A range that reaches past the stack's mapping is still cleared where it is mapped.
  madvise(reinterpret_cast<void*>(below - depth), depth, MADV_DONTNEED);
#endif
}

}  // namespace

bool loadTerminfo(const char* term) {
  int status = 0;
  const bool loaded = setupterm(term, STDOUT_FILENO, &status) == OK;
  giveBackStackBelowHere();
  return loaded;
}

TerminalCapabilities currentTerminalCapabilities() {
  use_extended_names(TRUE);
  TerminalCapabilities caps;
  // A missing number comes back negative, which here means no colours.
  caps.colours = std::max(0, tigetnum("colors"));
  caps.backColourErase = flagOf("bce");
  caps.autoMargins = flagOf("am");
  caps.eatsNewline = flagOf("xenl");
  // Otherwise the default of 24 lines by 80 columns stands.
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
  // Without these two, every string with parameters would expand to nothing.
  caps.expandNumbers = &expandNumbers;
  caps.expandText = &expandText;
  return caps;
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
  // A key the entry lacks is left out, so no empty sequence reaches the parser.
  for (const auto& [name, kind] : named)
    if (std::string bytes = stringOf(name); !bytes.empty()) keys.emplace_back(std::move(bytes), kind);
  // The common forms follow the entry's own strings, and duplicates are kept.
  for (auto& common : commonKeyStrings()) keys.push_back(std::move(common));
  return keys;
}

void writeToTerminal(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
    // A write may take only part: of 10 bytes with 4 written, the next turn sends the other 6. On
    // failure the rest is dropped and the caller is not told.
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}
