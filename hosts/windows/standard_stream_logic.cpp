#include "hosts/windows/standard_stream_logic.h"

namespace windows {

std::size_t wholeCharactersLength(std::string_view utf8) {
  // Back from the end over at most three continuation bytes to the lead
  // byte of the last character, and keep it if its bytes are all there.
  std::size_t lead = utf8.size();
  int continuations = 0;
  while (lead > 0 && continuations < 4) {
    const auto byte = static_cast<unsigned char>(utf8[lead - 1]);
    if ((byte & 0xC0) != 0x80) break;
    --lead;
    ++continuations;
  }
  if (lead == 0) return utf8.size();  // no lead byte: nothing to wait for
  const auto byte = static_cast<unsigned char>(utf8[lead - 1]);
  const int needed = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
  return continuations < needed ? lead - 1 : utf8.size();
}

bool isPtyPipeName(std::u16string_view name, bool input) {
  if (!name.starts_with(u"\\msys-") && !name.starts_with(u"\\cygwin-")) return false;
  const std::size_t pty = name.find(u"-pty");
  if (pty == std::u16string_view::npos) return false;
  // Newer versions add a suffix (-nat, -cyg) after the direction.
  const std::u16string_view direction = input ? u"-from-master" : u"-to-master";
  return name.find(direction, pty) != std::u16string_view::npos;
}

}  // namespace windows
