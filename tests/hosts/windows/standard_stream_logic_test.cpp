#include "hosts/windows/standard_stream_logic.h"

#include <gtest/gtest.h>

#include <string>

using namespace windows;

namespace {

TEST(StandardStreamLogic, AWriteToAConsoleEndsOnAWholeCharacter) {
  struct Case {
    std::string text;
    std::size_t expected;
  };
  const Case cases[] = {
      {"", 0},
      {"plain", 5},
      {"caf\xC3\xA9", 5},       // e acute whole
      {"caf\xC3", 3},           // its first byte only
      {"\xE2\x95\x94", 3},      // a box corner whole
      {"ab\xE2\x95", 2},        // two of its three bytes
      {"ab\xE2", 2},            // one of them
      {"\xF0\x9F\x8E\xB5", 4},  // four bytes whole
      {"x\xF0\x9F\x8E", 1},     // three of four
      {"\x80\x80", 2},          // no lead byte: nothing to wait for
      {"a\xC3\xA9\xC3\xA9\xE2\x95", 5},
  };
  for (const Case& c : cases) EXPECT_EQ(wholeCharactersLength(c.text), c.expected) << c.text.size();
}

TEST(StandardStreamLogic, TheTerminalsOfCygwinAndMsysAreKnownByTheirPipesNames) {
  EXPECT_TRUE(isPtyPipeName(u"\\msys-1888ae32e00d56aa-pty0-from-master", true));
  EXPECT_TRUE(isPtyPipeName(u"\\msys-1888ae32e00d56aa-pty0-to-master", false));
  EXPECT_TRUE(isPtyPipeName(u"\\cygwin-e022582115c10879-pty3-from-master-nat", true));
  EXPECT_TRUE(isPtyPipeName(u"\\cygwin-e022582115c10879-pty3-to-master-cyg", false));
  // The wrong end, and pipes of other kinds.
  EXPECT_FALSE(isPtyPipeName(u"\\msys-1888ae32e00d56aa-pty0-to-master", true));
  EXPECT_FALSE(isPtyPipeName(u"\\msys-1888ae32e00d56aa-pty0-from-master", false));
  EXPECT_FALSE(isPtyPipeName(u"\\msys-1888ae32e00d56aa-pipe-0x1A", true));
  EXPECT_FALSE(isPtyPipeName(u"\\Device\\NamedPipe\\pty0-from-master", true));
  EXPECT_FALSE(isPtyPipeName(u"", false));
}

}  // namespace
