/*
 * Packs two four-bit colours into one attribute: 14 on 1 gives 0x1E.
 */
#include "hosts/windows/console_colours.h"

namespace windows {

std::uint16_t attributeOf(PcColours colours) {
  return static_cast<std::uint16_t>((colours.foreground & 15) | (colours.background & 15) << 4);
}

}  // namespace windows
