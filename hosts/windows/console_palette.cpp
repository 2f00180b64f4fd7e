#include "hosts/windows/console_palette.h"

#include "console/pc_colour.h"

namespace winconsole {

std::array<std::uint32_t, 16> pcColourTable() {
  std::array<std::uint32_t, 16> table{};
  for (int colour = 0; colour < 16; ++colour) {
    const PcRgb rgb = pcRgbOf(colour);
    table[static_cast<std::size_t>(colour)] = static_cast<std::uint32_t>(rgb.red) |
                                              (static_cast<std::uint32_t>(rgb.green) << 8) |
                                              (static_cast<std::uint32_t>(rgb.blue) << 16);
  }
  return table;
}

#ifdef _WIN32
bool givePcPalette(HANDLE buffer) {
  CONSOLE_SCREEN_BUFFER_INFOEX info{};
  info.cbSize = sizeof(info);
  if (GetConsoleScreenBufferInfoEx(buffer, &info) == 0) return false;
  const std::array<std::uint32_t, 16> table = pcColourTable();
  for (std::size_t colour = 0; colour < table.size(); ++colour) info.ColorTable[colour] = table[colour];
  const SMALL_RECT window = info.srWindow;
  if (SetConsoleScreenBufferInfoEx(buffer, &info) == 0) return false;
  // Windows' console takes the window's right and bottom given here as one
  // past its last cell and shrinks it by a column and a row: it gets back
  // the window it had.
  SetConsoleWindowInfo(buffer, TRUE, &window);
  return true;
}
#endif

}  // namespace winconsole
