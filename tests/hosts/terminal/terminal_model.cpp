/*
 * Turns the bytes meant for a terminal into cells, a cursor and a pen of colours. feed gives each
 * byte to the escape sequence or UTF-8 character already begun, or else starts one, obeys a
 * control byte or prints. csi reads a sequence's numbers and moves, erases or scrolls, or passes
 * them to sgr, which sets the pen that later cells are filled from. Rows and columns count from 0
 * here but from 1 in the sequences. Whatever is not understood is noted in unknown_ and reading
 * goes on.
 */
#include "terminal_model.h"

#include <algorithm>

#include "hosts/shared/cp437/cp437.h"

// The scroll region starts as the whole screen, rows 0 to rows - 1.
TerminalModel::TerminalModel(int rows, int columns, bool backColourErase)
    : rows_(rows),
      columns_(columns),
      bce_(backColourErase),
      cells_(static_cast<std::size_t>(rows * columns)),
      bottom_(rows - 1) {}

void TerminalModel::scribble() {
  for (Cell& each : cells_) each = {U'#', 3, 6, true};
}

void TerminalModel::feed(std::string_view bytes) {
  for (char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    // An unfinished sequence stays in sequence_ when feed returns, so it may be split between two
    // calls.
    if (!sequence_.empty()) {
      sequence_ += byte;
      const char kind = sequence_.size() > 1 ? sequence_[1] : '\0';
      if (sequence_.size() == 1) continue;
      if (kind == '[') {
        // The '[' itself lies in the range of final bytes, hence the check on the size. Of the 7
        // bytes of "\x1b[1;24r", the middle 7 - 3 = 4 are the parameters, "1;24".
        if (sequence_.size() > 2 && value >= 0x40 && value <= 0x7E) {
          csi(std::string_view(sequence_).substr(2, sequence_.size() - 3), byte);
          sequence_.clear();
        }
      } else if (kind == ']') {
        if (byte == '\a') sequence_.clear();  // an OSC (the cursor's colour): no cells
      } else if (kind == '(') {
        if (sequence_.size() == 3) sequence_.clear();  // the character set
      } else if (kind == 'M') {                        // reverse index, tmux's cuu1
        if (row_ == top_)
          unknown_.push_back("a reverse index at the top margin scrolls down");
        else if (row_ > 0)
          --row_;
        pendingWrap_ = false;
        sequence_.clear();
      } else if (kind == '=' || kind == '>') {
        sequence_.clear();  // the keypad's mode
      } else {
        unknown_.push_back(sequence_);
        sequence_.clear();
      }
      continue;
    }
    if (!utf8_.empty() || value >= 0x80) {
      utf8_ += byte;
      // An empty result is taken to mean that bytes are still to come. Four bytes that give no
      // character are bad UTF-8, and all four are dropped, even an ASCII byte among them.
      const std::u32string code = codePointsOf(utf8_);
      if (!code.empty()) {
        print(code[0]);
        utf8_.clear();
      } else if (utf8_.size() >= 4) {
        unknown_.push_back("bad UTF-8");
        utf8_.clear();
      }
      continue;
    }
    if (byte == '\x1b')
      sequence_ = "\x1b";
    else if (value < 0x20 || value == 0x7F)
      control(byte);
    else
      print(static_cast<char32_t>(value));
  }
}

void TerminalModel::print(char32_t glyph) {
  // A glyph in the last column leaves the cursor there, and the wrap waits for the next glyph.
  // With 80 columns the 81st glyph starts the next row, but a full bottom row alone scrolls
  // nothing.
  if (pendingWrap_) {
    column_ = 0;
    lineFeed();
    pendingWrap_ = false;
  }
  cell(row_, column_) = {glyph, pen_.foreground, pen_.background, pen_.bold};
  if (column_ == columns_ - 1)
    pendingWrap_ = true;
  else
    ++column_;
}

void TerminalModel::lineFeed() {
  // Only the region's bottom row scrolls. Below the region the cursor moves down and stops at the
  // last row.
  if (row_ == bottom_)
    scrollUp(1);
  else if (row_ < rows_ - 1)
    ++row_;
}

void TerminalModel::scrollUp(int count) {
  // Going from the top down reads each row before it is overwritten. A count larger than the
  // region blanks all of it, and rows outside it stay.
  for (int row = top_; row <= bottom_; ++row)
    for (int column = 0; column < columns_; ++column)
      cell(row, column) = row + count <= bottom_ ? cell(row + count, column)
                                                 : Cell{' ', -1, bce_ ? pen_.background : -1, false};
}

void TerminalModel::erase(int fromRow, int fromColumn, int toRow, int toColumn) {
  // Both ends are included: the first row is erased from fromColumn, the last up to toColumn, and
  // rows between them whole.
  for (int row = fromRow; row <= toRow; ++row)
    for (int column = row == fromRow ? fromColumn : 0; column <= (row == toRow ? toColumn : columns_ - 1);
         ++column)
      cell(row, column) = {' ', -1, bce_ ? pen_.background : -1, false};
}

void TerminalModel::control(char byte) {
  switch (byte) {
    case '\r':
      column_ = 0;
      pendingWrap_ = false;
      break;
    case '\n':
      lineFeed();
      pendingWrap_ = false;
      break;
    case '\b':
      if (column_ > 0) --column_;
      pendingWrap_ = false;
      break;
    case '\a':
    case '\x0f': break;
    default: unknown_.push_back(std::string("control ") + std::to_string(static_cast<int>(byte)));
  }
}

void TerminalModel::csi(std::string_view parameters, char final) {
  const bool isPrivate = !parameters.empty() && parameters[0] == '?';
  if (isPrivate) parameters.remove_prefix(1);
  if (!parameters.empty() && parameters.back() == ' ') return;  // the cursor's shape
  std::vector<int> values;
  std::string number;
  // The added ';' closes the last number. An omitted number becomes -1, so "5;" gives 5 and -1,
  // and no parameters at all give a single -1.
  for (char part : std::string(parameters) + ";") {
    if (part == ';') {
      values.push_back(number.empty() ? -1 : std::stoi(number));
      number.clear();
    } else {
      number += part;
    }
  }
  auto value = [&](std::size_t index, int fallback) {
    // Zero and omitted both give the fallback, so "\x1b[H" and "\x1b[0;0H" both go to the top
    // left.
    return index < values.size() && values[index] > 0 ? values[index] : fallback;
  };
  pendingWrap_ = false;
  switch (final) {
    case 'H':
      row_ = std::min(value(0, 1), rows_) - 1;
      column_ = std::min(value(1, 1), columns_) - 1;
      return;
    case 'd': row_ = std::min(value(0, 1), rows_) - 1; return;
    case 'G': column_ = std::min(value(0, 1), columns_) - 1; return;
    // The margin stops the cursor only if it starts at or below it; from above the region it can
    // go up to row 0. Moving down mirrors this at the bottom margin.
    case 'A': row_ = std::max(row_ - value(0, 1), row_ >= top_ ? top_ : 0); return;
    case 'B': row_ = std::min(row_ + value(0, 1), row_ <= bottom_ ? bottom_ : rows_ - 1); return;
    case 'C': column_ = std::min(column_ + value(0, 1), columns_ - 1); return;
    case 'D': column_ = std::max(column_ - value(0, 1), 0); return;
    case 'r':
      top_ = value(0, 1) - 1;
      bottom_ = std::min(value(1, rows_), rows_) - 1;
      // Setting the region homes the cursor, so a writer has to move it again afterwards.
      row_ = column_ = 0;
      return;
    case 'S': scrollUp(value(0, 1)); return;
    case 'J':
      if (value(0, 0) == 2)
        erase(0, 0, rows_ - 1, columns_ - 1);
      else
        erase(row_, column_, rows_ - 1, columns_ - 1);
      return;
    case 'K': erase(row_, column_, row_, columns_ - 1); return;
    case 'm': sgr(values); return;
    case 'c':
      if (isPrivate) return;  // the linux console's cursor shape
      break;
    case 'h':
    case 'l':
      if (isPrivate && value(0, 0) == 25) cursorVisible_ = final == 'h';
      return;  // other modes (the keypad's, the cursor's blinking) change no cell
    default: break;
  }
  unknown_.push_back("CSI " + std::string(parameters) + final);
}

void TerminalModel::sgr(const std::vector<int>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    // An omitted code counts as 0, which makes "\x1b[m" a full reset.
    const int code = std::max(values[i], 0);
    if (code == 0) {
      pen_ = {};
    } else if (code == 1) {
      pen_.bold = true;
    } else if (code >= 30 && code <= 37) {
      pen_.foreground = code - 30;
    } else if (code >= 40 && code <= 47) {
      pen_.background = code - 40;
    } else if (code >= 90 && code <= 97) {
      pen_.foreground = code - 90 + 8;
    } else if (code >= 100 && code <= 107) {
      pen_.background = code - 100 + 8;
    } else if ((code == 38 || code == 48) && i + 2 < values.size() && values[i + 1] == 5) {
      (code == 38 ? pen_.foreground : pen_.background) = values[i + 2];
      // Skips the 5 and the colour number, which would otherwise be read as codes themselves: the
      // 1 of "38;5;1" would turn on bold.
      i += 2;
    } else if (code == 39) {
      pen_.foreground = -1;
    } else if (code == 49) {
      pen_.background = -1;
    } else {
      unknown_.push_back("SGR " + std::to_string(code));
    }
  }
}
