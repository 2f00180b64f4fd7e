#pragma once
// The title in block letters, three rows of code page 437 box-drawing bytes.

#include <array>
#include <cstddef>
#include <string_view>

inline constexpr std::size_t bannerWidth = 70;   // bytes on every row, trailing blanks included
inline constexpr std::size_t bannerIndent = 12;  // blanks before the first letter

extern const std::array<std::string_view, 3> titleBanner;
