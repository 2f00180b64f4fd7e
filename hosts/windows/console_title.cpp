#include "hosts/windows/console_title.h"

#include <algorithm>
#include <vector>

namespace windows {

namespace {

// The longest title the console keeps, in characters.
constexpr std::size_t longestTitle = 65535;

}  // namespace

std::u16string wholeTitle(const TitleReader& read) {
  std::vector<char16_t> buffer(256);
  while (true) {
    const std::size_t length = read(buffer.data(), buffer.size());
    // A title that filled the buffer may have been cut short.
    if (length + 1 < buffer.size() || buffer.size() > longestTitle) {
      const std::size_t stored = std::min(length, buffer.size() - 1);
      return std::u16string(buffer.data(), std::find(buffer.data(), buffer.data() + stored, u'\0'));
    }
    buffer.assign(std::max(buffer.size() * 2, length + 2), u'\0');
  }
}

}  // namespace windows
