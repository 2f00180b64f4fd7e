#pragma once
// A small terminal for the writer's tests: it keeps cells, colours, the
// cursor and the scroll region as an xterm-like terminal does, for the
// sequences of the entries the tests use. A sequence it does not know is a
// test failure, so the writer cannot send what no test has checked.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TerminalModel {
 public:
  struct Cell {
    char32_t glyph = ' ';
    int foreground = -1, background = -1;  // -1: the terminal's own
    bool bold = false;
  };

  // `backColourErase`: erasing and scrolling fill with the current
  // background (else with the terminal's own).
  TerminalModel(int rows, int columns, bool backColourErase);

  void feed(std::string_view bytes);
  // Fills every cell with something no writer would send.
  void scribble();

  const Cell& at(int row, int column) const {
    return cells_[static_cast<std::size_t>(row * columns_ + column)];
  }
  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_; }
  bool cursorVisible() const { return cursorVisible_; }
  const std::vector<std::string>& unknown() const { return unknown_; }

 private:
  Cell& cell(int row, int column) { return cells_[static_cast<std::size_t>(row * columns_ + column)]; }
  void print(char32_t glyph);
  void lineFeed();
  void scrollUp(int count);
  void erase(int fromRow, int fromColumn, int toRow, int toColumn);
  void control(char byte);
  void csi(std::string_view parameters, char final);
  void sgr(const std::vector<int>& values);

  int rows_, columns_;
  bool bce_;
  std::vector<Cell> cells_;
  int row_ = 0, column_ = 0;
  bool pendingWrap_ = false;
  int top_ = 0, bottom_;
  Cell pen_;
  bool cursorVisible_ = true;
  std::vector<std::string> unknown_;
  std::string sequence_;  // an escape sequence being read
  std::string utf8_;
};
