// The page's style sheet names each PC colour by a class (.c0 .. .c15),
// since its Content-Security-Policy allows no style attributes: its sixteen
// colours must be the colour adapter's, as the core holds them.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "console/pc_colour.h"

namespace {

std::string styleSheet() {
  std::ifstream file(MOONRATTLE_STYLE_SHEET);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string cssOf(PcRgb colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.red, colour.green, colour.blue);
  return text;
}

TEST(StylePalette, EachColourClassIsTheColourAdaptersColour) {
  const std::string sheet = styleSheet();
  ASSERT_FALSE(sheet.empty()) << MOONRATTLE_STYLE_SHEET;
  for (int colour = 0; colour < pcColourCount; ++colour) {
    const std::regex rule("\\.c" + std::to_string(colour) +
                          "\\s*\\{\\s*--pc-colour:\\s*(#[0-9A-Fa-f]{6})\\s*;");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(sheet, found, rule)) << "no rule for .c" << colour;
    std::string given = found[1];
    for (char& digit : given) digit = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
    EXPECT_EQ(given, cssOf(pcRgbOf(colour))) << ".c" << colour;
  }
}

}  // namespace
