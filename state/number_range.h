#pragma once
// The game's numbers from `first` to `last`, in order, for a range-for:
// `for (int slot : inventorySlotNumbers())`. (Written out rather than taken
// from <ranges>, which clang 14 cannot compile with Debian 12's libstdc++.)

struct NumberRange {
  struct Iterator {
    int number;
    constexpr int operator*() const { return number; }
    constexpr Iterator& operator++() {
      ++number;
      return *this;
    }
    friend constexpr bool operator==(const Iterator&, const Iterator&) = default;
  };

  int first;
  int last;
  constexpr Iterator begin() const { return {first}; }
  constexpr Iterator end() const { return {last + 1}; }
};
