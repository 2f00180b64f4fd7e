#include "hosts/windows/frame_text.h"

#include <optional>

namespace windows {

namespace {

constexpr char16_t escape = u'\x1b';

void appendNumber(std::u16string& out, int number) {
  for (char digit : std::to_string(number)) out += static_cast<char16_t>(digit);
}

void appendColour(std::u16string& out, int selector, PcRgb colour) {
  appendNumber(out, selector);
  out += u";2;";
  appendNumber(out, colour.red);
  out += u';';
  appendNumber(out, colour.green);
  out += u';';
  appendNumber(out, colour.blue);
}

// The attribute's foreground (low four bits) and background (the next four).
void appendAttribute(std::u16string& out, std::uint16_t attribute) {
  out += escape;
  out += u'[';
  appendColour(out, 38, pcRgbOf(attribute & 15));
  out += u';';
  appendColour(out, 48, pcRgbOf((attribute >> 4) & 15));
  out += u'm';
}

void appendMove(std::u16string& out, int row, int column) {
  out += escape;
  out += u'[';
  appendNumber(out, row + 1);
  out += u';';
  appendNumber(out, column + 1);
  out += u'H';
}

// The row's cells, the colours changed only where they change; `current` is
// the attribute already in effect, if known, and what is in effect after.
void appendCells(std::u16string& out, const ConsoleFrame& frame, int row,
                 std::optional<std::uint16_t>& current) {
  const ConsoleCell* cell = frame.row(row);
  for (int column = 0; column < frame.columns; ++column, ++cell) {
    if (current != cell->attribute) {
      appendAttribute(out, cell->attribute);
      current = cell->attribute;
    }
    out += cell->character;
  }
}

}  // namespace

std::u16string frameText(const ConsoleFrame& frame, const std::vector<int>& rows) {
  std::u16string out;
  std::optional<std::uint16_t> current;
  for (int row : rows) {
    appendMove(out, row, 0);
    appendCells(out, frame, row, current);
  }
  if (frame.cursor) appendMove(out, frame.cursor->row, frame.cursor->column);
  return out;
}

std::u16string rowText(const ConsoleFrame& frame, int row) {
  std::u16string out;
  std::optional<std::uint16_t> current;
  appendCells(out, frame, row, current);
  out += u"\x1b[0m";
  return out;
}

}  // namespace windows
