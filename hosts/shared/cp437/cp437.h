#pragma once
// Code page 437, the PC's character set: every cell of the screen holds one
// of its bytes. Terminals speak Unicode (or, in a plain locale, only ASCII),
// so these turn bytes into what a terminal can show and typed characters
// back into bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The glyph the PC showed for `byte`, as a Unicode code point. Byte 0 shows
// nothing, so it is a blank.
char32_t unicodeOf(std::uint8_t byte);

// The nearest printable ASCII character: + - | for box drawing, letters
// without their accents, and so on. For terminals that cannot show Unicode.
char asciiLookAlikeOf(std::uint8_t byte);

// The byte whose glyph is `code`, for characters a player can type: printable
// ASCII and the code page's upper half. Nothing for anything else (control
// codes, the PC's pictures for them, and characters the code page lacks).
std::optional<std::uint8_t> cp437FromUnicode(char32_t code);

// The code points of a UTF-8 text; bytes that are no valid UTF-8 are dropped.
std::u32string codePointsOf(std::string_view utf8);

// Whole texts. Invalid UTF-8 and characters the code page lacks are dropped.
std::string utf8ToCp437(std::string_view utf8);
std::string cp437ToUtf8(std::string_view bytes);
std::string cp437ToAscii(std::string_view bytes);

// One code point as UTF-8.
std::string utf8Of(char32_t code);
