#pragma once
// The PC's sixteen colours as the colour adapter drew them, for CSS. Colour 6
// is brown (#AA5500), not the dark yellow that the plain rule would give.

#include <string_view>

// "#RRGGBB" for PC colour 0..15; other numbers take their low four bits.
std::string_view cssColourOf(int pcColour);
