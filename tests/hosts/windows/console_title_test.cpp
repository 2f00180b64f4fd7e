#include "hosts/windows/console_title.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace windows;

namespace {

// GetConsoleTitleW as documented: as much as fits, zero-terminated, and the
// whole title's length. `calls` counts the reads.
TitleReader consoleWithTitle(const std::u16string& title, int& calls) {
  return [title, &calls](char16_t* buffer, std::size_t size) {
    ++calls;
    const std::size_t stored = std::min(title.size(), size - 1);
    std::copy_n(title.begin(), stored, buffer);
    buffer[stored] = u'\0';
    return title.size();
  };
}

TEST(ConsoleTitle, TheWholeTitleIsReadHoweverLong) {
  for (std::size_t length : {0u, 1u, 254u, 255u, 256u, 1000u, 40000u}) {
    std::u16string title(length, u'x');
    if (length > 0) title.back() = u'!';
    int calls = 0;
    EXPECT_EQ(wholeTitle(consoleWithTitle(title, calls)), title) << length;
    EXPECT_LE(calls, 9) << length;
  }
}

TEST(ConsoleTitle, AReaderThatCountsOnlyWhatItStoredIsReadUntilItFits) {
  // Some consoles give the count of characters stored, not the title's length.
  const std::u16string title(600, u'y');
  auto storedCount = [&title](char16_t* buffer, std::size_t size) {
    const std::size_t stored = std::min(title.size(), size - 1);
    std::copy_n(title.begin(), stored, buffer);
    buffer[stored] = u'\0';
    return stored;
  };
  EXPECT_EQ(wholeTitle(storedCount), title);
}

TEST(ConsoleTitle, NoTitleOrAFailedReadIsAnEmptyTitle) {
  EXPECT_EQ(wholeTitle([](char16_t* buffer, std::size_t) {
              buffer[0] = u'\0';
              return std::size_t{0};
            }),
            u"");
}

}  // namespace
