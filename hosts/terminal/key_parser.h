#pragma once
// The bytes a terminal sends, turned into the keys of the PC's keyboard: a
// pure parser, fed one byte at a time (and told when the short wait after an
// Esc has run out), with no terminal calls, so that every rule can be checked
// from a table.
//
// - UTF-8 is decoded by the standard's rules of well-formed sequences: an
//   ill-formed sequence is dropped, and the byte that showed it ill-formed is
//   read afresh, so an Enter behind rubbish still arrives.
// - A CSI (Esc [) or SS3 (Esc O) sequence runs by its grammar to its final
//   byte, however long it is; the strings of the key table decide which key
//   it is, an unknown one becomes KeyKind::other and nothing of it is typed.
//   A byte that no sequence may hold (a control code) ends it unfinished:
//   the sequence is dropped and the byte read afresh.
// - An Esc that nothing follows within the host's short wait is the Esc key.
// - Esc and a character within that wait is what a terminal sends for Alt and
//   that character's key. Alt+letter typed nothing on the PC: it becomes
//   KeyKind::other, a key press that ends a pause like any other and that the
//   line editor ignores. Esc and a control byte stay two keys (Alt+Enter still
//   enters), and so does Esc Esc, so that Esc pressed twice erases the line.
// - Bracketed paste's markers and focus reports are dropped without a trace.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/key.h"

// The byte strings a terminal sends for its keys, each with the key it means.
using KeyStrings = std::vector<std::pair<std::string, KeyKind>>;

// The forms the common terminals send whatever their terminfo entry says:
// xterm's, the VT220's and the linux console's editing keys and arrows, in
// normal and in application mode, Ctrl+Left, Ctrl+Right, Ctrl+End and the
// keypad's Enter.
KeyStrings commonKeyStrings();

enum class InputAction : std::uint8_t {
  key,      // hand `key` to the game
  suspend,  // Ctrl+Z: raw mode delivers it as a byte, the host stops itself
};

struct DecodedInput {
  InputAction action = InputAction::key;
  Key key{};
  friend bool operator==(const DecodedInput&, const DecodedInput&) = default;
};

class KeyParser {
 public:
  // `keys`: the terminal's key strings (those not starting with Esc are left
  // to the rules for single bytes). `utf8`: the terminal sends UTF-8;
  // otherwise bytes above ASCII are not understood.
  KeyParser(KeyStrings keys, bool utf8);

  void feed(std::uint8_t byte);
  // The host's wait for the rest of a sequence has run out: an Esc alone is
  // the Esc key, anything else begun is dropped.
  void timeOut();

  // A sequence is begun and waits for more bytes (or for timeOut).
  bool pending() const { return state_ != State::ground; }
  bool hasInput() const { return !ready_.empty(); }
  // The fewest bytes that can still belong to the key begun (1 when none
  // is): the continuation bytes a UTF-8 character lacks, else one, since an
  // Esc sequence may end at its next byte. A read of this many never takes a
  // byte of the next key.
  std::size_t bytesOfThisKey() const {
    const bool inCharacter = state_ == State::utf8 || state_ == State::altUtf8;
    return inCharacter ? static_cast<std::size_t>(continuationsLeft_) : 1;
  }
  // The next input decoded, oldest first.
  std::optional<DecodedInput> take();

 private:
  enum class State : std::uint8_t { ground, utf8, altUtf8, escape, csi, ss3, keyString };

  void ground(std::uint8_t byte);
  void continueUtf8(std::uint8_t byte);
  void afterEscape(std::uint8_t byte);
  void altCharacter(std::uint8_t byte);
  void inSequence(std::uint8_t byte);
  void examine(std::uint8_t byte);
  void finishSequence();
  void dropAndReread(std::uint8_t byte);
  bool isPrefixOfKey(std::string_view bytes) const;
  std::optional<KeyKind> knownKey(std::string_view bytes) const;
  void emit(DecodedInput input) { ready_.push_back(input); }

  KeyStrings keys_;
  bool utf8_;
  State state_ = State::ground;
  std::string sequence_;  // the Esc sequence so far (its first bytes only, past any key's length)
  std::size_t sequenceLength_ = 0;
  char32_t codePoint_ = 0;
  int continuationsLeft_ = 0;
  std::uint8_t lowest_ = 0x80, highest_ = 0xBF;  // the range allowed for the next continuation byte
  std::deque<DecodedInput> ready_;
};
