#pragma once
// The PC's sixteen colours as the colour adapter drew them, in red, green and
// blue. The window is drawn in these exact colours rather than through the
// console's colour table: a terminal (Windows Terminal) keeps a scheme of
// its own for the table's colours and shows the console's default pair,
// light grey on black, in its theme's colours, which may be dark on white.

#include <cstdint>

namespace winconsole {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// PC colour 0..15 (a console attribute's four bits of a colour); other
// numbers take their low four bits. Colour 6 is brown (#AA5500), not the
// dark yellow that the plain rule would give.
Rgb rgbOf(int pcColour);

}  // namespace winconsole
