/*
 * Applies one key to a copy of the line and hands the copy back with an outcome. Typed characters,
 * Tab and Right at the line's end share one routine that checks the length before it writes, so a
 * refusal leaves the text and cursor alone. The other moving and cutting keys share a second
 * routine, which also ends the insert state.
 */
#include "console/line_editor.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

constexpr int tabStop = 8;
constexpr std::uint8_t firstPrintable = 32;

int length(const LineState& line) { return static_cast<int>(line.text.size()); }

// Writes `count` copies of `byte` at the cursor as typing them would, or
// refuses them all when the line would grow past its greatest length.
EditOutcome typeBytes(LineState& line, std::uint8_t byte, int count) {
  // Inserting always lengthens the line, overwriting only past its end: with 10 characters and the
  // cursor on 8, 8 more bytes give 16, but 2 more leave it at 10.
  const int grown = line.insert ? length(line) + count : std::max(length(line), line.cursor + count);
  if (grown > maxLineLength) return EditOutcome::refused;
  const auto at = static_cast<std::size_t>(line.cursor);
  const auto n = static_cast<std::size_t>(count);
  if (line.insert) {
    line.text.insert(at, n, static_cast<char>(byte));
  } else {
    // Near the end fewer characters remain than are written, so only those are replaced and the
    // rest extends the line.
    line.text.replace(at, std::min(n, line.text.size() - at), n, static_cast<char>(byte));
  }
  line.cursor += count;
  return EditOutcome::changed;
}

// A position outside the line is passed over, so Delete at the end and Backspace on an empty line
// change nothing.
void eraseAt(LineState& line, int position) {
  if (position >= 0 && position < length(line)) line.text.erase(static_cast<std::size_t>(position), 1);
}

bool isSpace(const LineState& line, int position) {
  return line.text[static_cast<std::size_t>(position)] == ' ';
}

// Skips spaces leftwards, then the word before them: in "go north" the cursor goes from 8 to 3,
// and from 3 to 0.
int previousWordStart(const LineState& line) {
  int position = line.cursor;
  while (position > 0 && isSpace(line, position - 1)) --position;
  while (position > 0 && !isSpace(line, position - 1)) --position;
  return position;
}

// Leaves the current word first, then the spaces after it: in "go north" 0 becomes 3.
int nextWordStart(const LineState& line) {
  int position = line.cursor;
  while (position < length(line) && !isSpace(line, position)) ++position;
  while (position < length(line) && isSpace(line, position)) ++position;
  return position;
}

// The keys that move the cursor or cut the line also end the insert state.
EditOutcome move(LineState& line, KeyKind kind) {
  line.insert = false;
  switch (kind) {
    case KeyKind::left:
      if (line.cursor > 0) --line.cursor;
      break;
    case KeyKind::right:
      // Right at the end types a space, so on a full line it is refused like any character, though
      // the insert state has already ended.
      if (line.cursor == length(line)) return typeBytes(line, ' ', 1);
      ++line.cursor;
      break;
    case KeyKind::home: line.cursor = 0; break;
    case KeyKind::end: line.cursor = length(line); break;
    case KeyKind::ctrlLeft: line.cursor = previousWordStart(line); break;
    case KeyKind::ctrlRight: line.cursor = nextWordStart(line); break;
    case KeyKind::ctrlEnd: line.text.resize(static_cast<std::size_t>(line.cursor)); break;
    case KeyKind::escape:
      line.text.clear();
      line.cursor = 0;
      break;
    default: break;
  }
  return EditOutcome::changed;
}

}  // namespace

EditStep editLine(LineState line, Key key) {
  EditOutcome outcome = EditOutcome::changed;
  switch (key.kind) {
    case KeyKind::character:
      outcome = key.byte < firstPrintable ? EditOutcome::ignored : typeBytes(line, key.byte, 1);
      break;
    // Fills up to the next multiple of 8: from 5 it types 3 spaces, from 8 a full 8. From 250 it
    // would need 6 and reach 256, so none are typed.
    case KeyKind::tab: outcome = typeBytes(line, ' ', tabStop - line.cursor % tabStop); break;
    case KeyKind::backspace:
      // At the start of the line there is nothing before the cursor: the
      // character under it goes instead.
      if (line.cursor > 0) --line.cursor;
      eraseAt(line, line.cursor);
      break;
    case KeyKind::deleteKey: eraseAt(line, line.cursor); break;
    case KeyKind::insert: line.insert = !line.insert; break;
    case KeyKind::left:
    case KeyKind::right:
    case KeyKind::home:
    case KeyKind::end:
    case KeyKind::ctrlLeft:
    case KeyKind::ctrlRight:
    case KeyKind::ctrlEnd:
    case KeyKind::escape: outcome = move(line, key.kind); break;
    case KeyKind::enter: outcome = EditOutcome::finished; break;
    case KeyKind::ctrlBreak:
    case KeyKind::other: outcome = EditOutcome::ignored; break;
  }
  return {std::move(line), outcome};
}
