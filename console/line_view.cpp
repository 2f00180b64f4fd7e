#include "console/line_view.h"

#include "console/text_screen.h"

LineView::LineView(const Screen& screen, Host& host)
    : host_(host), next_{screen.cursorRow, screen.cursorColumn} {}

void LineView::redraw(Screen& screen, std::string_view text, int cursor, std::uint8_t colour) {
  extendTo(screen, text.size(), colour);
  for (std::size_t index = 0; index < places_.size(); ++index) {
    const CellPlace place = places_[index];
    if (place.row < 1) continue;  // scrolled off the top
    const auto byte = index < text.size() ? static_cast<std::uint8_t>(text[index]) : std::uint8_t{' '};
    screen.at(place.row, place.column) = Cell{byte, colour};
  }
  shown_ = text.size();
  placeCursor(screen, placeOf(static_cast<std::size_t>(cursor)));
}

CellPlace LineView::end() const { return placeOf(shown_); }

// New cells are found by writing into them as printed text would, so the line
// wraps and scrolls exactly like output; the bytes are put right afterwards.
void LineView::extendTo(Screen& screen, std::size_t count, std::uint8_t colour) {
  while (places_.size() < count) {
    placeCursor(screen, next_.row, next_.column);
    const std::uint64_t scrollsBefore = screen.scrolls;
    if (screen.cursorColumn > screen.width && lineEndScrolls(screen)) host_.scrolling(screen);
    writeCharacter(screen, ' ', colour);
    followScrolls(screen.scrolls - scrollsBefore);
    places_.push_back({screen.cursorRow, screen.cursorColumn - 1});
    next_ = {screen.cursorRow, screen.cursorColumn};
  }
}

void LineView::followScrolls(std::uint64_t scrolled) {
  if (scrolled == 0) return;
  for (CellPlace& place : places_) {
    if (place.row <= textWindowBottom) place.row -= static_cast<int>(scrolled);
  }
}

CellPlace LineView::placeOf(std::size_t index) const {
  return index < places_.size() ? places_[index] : next_;
}
