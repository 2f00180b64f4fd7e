#pragma once
// An array indexed by the game's own numbers: rooms, inventory slots,
// directions. The game counts them in signed integers (RoomId, int), so the
// array takes them as they are and makes the one conversion to an index here,
// checked: a number outside the array throws std::out_of_range instead of
// reaching memory beside it. Indexing with std::size_t works as for std::array.

#include <array>
#include <cstddef>

template <class T, std::size_t Count>
struct NumberedArray : std::array<T, Count> {
  using std::array<T, Count>::operator[];
  constexpr T& operator[](int number) { return this->at(indexOf(number)); }
  constexpr const T& operator[](int number) const { return this->at(indexOf(number)); }

 private:
  // A negative number becomes a huge index, which at() refuses.
  static constexpr std::size_t indexOf(int number) { return static_cast<std::size_t>(number); }
};
