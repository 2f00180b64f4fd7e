#include "console/line_view.h"

#include "console/text_screen.h"

LineView::LineView(const Screen& screen, Host& host)
    : host_(host), start_{screen.cursorRow, screen.cursorColumn} {}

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
    placeCursor(screen, placeOf(places_.size()));
    const std::uint64_t scrollsBefore = screen.scrolls;
    if (screen.cursorColumn > screen.width && lineEndScrolls(screen)) host_.scrolling(screen);
    writeCharacter(screen, ' ', colour);
    followScrolls(screen.scrolls - scrollsBefore);
    places_.push_back({screen.cursorRow, screen.cursorColumn - 1});
  }
}

void LineView::followScrolls(std::uint64_t scrolled) {
  if (scrolled == 0) return;
  if (start_.row <= textWindowBottom) start_.row -= static_cast<int>(scrolled);
  for (CellPlace& place : places_) {
    if (place.row <= textWindowBottom) place.row -= static_cast<int>(scrolled);
  }
}

// Only the characters the line holds now count: a cell kept from a longer
// line may lie on the next row, where the cursor would make a line end too many.
CellPlace LineView::placeOf(std::size_t index) const {
  if (index < shown_) return places_[index];
  if (index == 0) return start_;
  const CellPlace last = places_[index - 1];
  return {last.row, last.column + 1};
}
