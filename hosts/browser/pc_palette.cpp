/*
 * Looks a CSS colour up by the number's low four bits: 23 gives entry 7, #AAAAAA, and even -1
 * stays inside, at 15.
 */
#include "hosts/browser/pc_palette.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 16> palette = {
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF",
};

}  // namespace

std::string_view cssColourOf(int pcColour) { return palette[static_cast<std::size_t>(pcColour & 15)]; }
