#include "hosts/terminal/key_parser.h"

#include <algorithm>

#include "hosts/shared/cp437/cp437.h"

namespace {

constexpr std::uint8_t esc = 0x1B;
constexpr std::size_t keptSequenceBytes = 64;  // longer than any key's string

constexpr DecodedInput pressOf(KeyKind kind) { return {InputAction::key, Key::of(kind)}; }

DecodedInput controlKey(std::uint8_t byte) {
  switch (byte) {
    case 0x03: return pressOf(KeyKind::ctrlBreak);
    case 0x08:
    case 0x7F: return pressOf(KeyKind::backspace);
    case 0x09: return pressOf(KeyKind::tab);
    case 0x0A:
    case 0x0D: return pressOf(KeyKind::enter);
    case 0x1A: return {InputAction::suspend, {}};
    default: return pressOf(KeyKind::other);
  }
}

DecodedInput characterKey(char32_t code) {
  if (auto byte = cp437FromUnicode(code)) return {InputAction::key, Key::character(*byte)};
  return pressOf(KeyKind::other);
}

bool isParameterOrIntermediate(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x3F; }
bool isFinal(std::uint8_t byte) { return byte >= 0x40 && byte <= 0x7E; }

// What the terminal reports on its own, not a key: the markers around a
// bracketed paste and focus in and out.
bool isReport(std::string_view sequence) {
  return sequence == "\x1b[200~" || sequence == "\x1b[201~" || sequence == "\x1b[I" || sequence == "\x1b[O";
}

}  // namespace

KeyStrings commonKeyStrings() {
  return {
      {"\x1b[D", KeyKind::left},         {"\x1bOD", KeyKind::left},       {"\x1b[C", KeyKind::right},
      {"\x1bOC", KeyKind::right},        {"\x1b[H", KeyKind::home},       {"\x1bOH", KeyKind::home},
      {"\x1b[1~", KeyKind::home},        {"\x1b[7~", KeyKind::home},      {"\x1b[F", KeyKind::end},
      {"\x1bOF", KeyKind::end},          {"\x1b[4~", KeyKind::end},       {"\x1b[8~", KeyKind::end},
      {"\x1b[2~", KeyKind::insert},      {"\x1b[3~", KeyKind::deleteKey}, {"\x1b[1;5D", KeyKind::ctrlLeft},
      {"\x1b[1;5C", KeyKind::ctrlRight}, {"\x1b[1;5F", KeyKind::ctrlEnd}, {"\x1bOM", KeyKind::enter},
  };
}

KeyParser::KeyParser(KeyStrings keys, bool utf8) : utf8_(utf8) {
  for (auto& [bytes, kind] : keys)
    if (bytes.size() > 1 && static_cast<std::uint8_t>(bytes[0]) == esc)
      keys_.emplace_back(std::move(bytes), kind);
}

std::optional<DecodedInput> KeyParser::take() {
  if (ready_.empty()) return std::nullopt;
  const DecodedInput input = ready_.front();
  ready_.pop_front();
  return input;
}

void KeyParser::feed(std::uint8_t byte) {
  switch (state_) {
    case State::ground: ground(byte); break;
    case State::utf8:
    case State::altUtf8: continueUtf8(byte); break;
    case State::escape: afterEscape(byte); break;
    case State::csi:
    case State::ss3:
    case State::keyString: inSequence(byte); break;
  }
}

void KeyParser::timeOut() {
  switch (state_) {
    case State::ground:
    case State::utf8: break;  // an unfinished character is dropped
    case State::escape: emit(pressOf(KeyKind::escape)); break;
    case State::altUtf8:  // Alt with an unfinished character: still one key
    case State::csi:
    case State::ss3:
    case State::keyString: emit(pressOf(KeyKind::other)); break;
  }
  state_ = State::ground;
}

void KeyParser::ground(std::uint8_t byte) {
  if (byte == esc) {
    state_ = State::escape;
    sequence_.assign(1, static_cast<char>(esc));
    sequenceLength_ = 1;
    return;
  }
  if (byte < 0x20 || byte == 0x7F) return emit(controlKey(byte));
  if (byte < 0x80) return emit(characterKey(byte));
  if (!utf8_) return emit(pressOf(KeyKind::other));
  // The lead byte fixes the number of continuation bytes and the range of the
  // first one, which shuts out overlong forms, surrogates and values past
  // U+10FFFF. Any other byte here is ill-formed and dropped alone.
  lowest_ = 0x80;
  highest_ = 0xBF;
  if (byte >= 0xC2 && byte <= 0xDF) {
    continuationsLeft_ = 1;
    codePoint_ = byte & 0x1F;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    continuationsLeft_ = 2;
    codePoint_ = byte & 0x0F;
    if (byte == 0xE0) lowest_ = 0xA0;
    if (byte == 0xED) highest_ = 0x9F;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    continuationsLeft_ = 3;
    codePoint_ = byte & 0x07;
    if (byte == 0xF0) lowest_ = 0x90;
    if (byte == 0xF4) highest_ = 0x8F;
  } else {
    return;
  }
  state_ = State::utf8;
}

void KeyParser::continueUtf8(std::uint8_t byte) {
  if (byte < lowest_ || byte > highest_) return dropAndReread(byte);
  codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
  lowest_ = 0x80;
  highest_ = 0xBF;
  if (--continuationsLeft_ > 0) return;
  const bool alt = state_ == State::altUtf8;
  state_ = State::ground;
  emit(alt ? pressOf(KeyKind::other) : characterKey(codePoint_));
}

// Alt+[ and Alt+Shift+O send what begins a CSI and an SS3 sequence, in every
// terminal: they are read as one, so that a key the wait lets end there is
// one unknown key that types nothing, like any Alt+key; a key typed within
// the wait behind them is read as the sequence's next byte.
void KeyParser::afterEscape(std::uint8_t byte) {
  sequence_ += static_cast<char>(byte);
  ++sequenceLength_;
  if (byte == '[' || byte == 'O') {
    state_ = byte == '[' ? State::csi : State::ss3;
    return;
  }
  if (isPrefixOfKey(sequence_) || knownKey(sequence_)) {
    state_ = State::keyString;
    return examine(byte);
  }
  if (byte == esc) {  // the first Esc stood alone; the second begins anew
    sequence_.pop_back();
    --sequenceLength_;
    return emit(pressOf(KeyKind::escape));
  }
  state_ = State::ground;
  if (byte >= 0x20 && byte != 0x7F) return altCharacter(byte);
  // Esc and then a control byte (Backspace's DEL among them): the Esc key,
  // and the byte read afresh.
  emit(pressOf(KeyKind::escape));
  ground(byte);
}

// Esc and the first byte of a character: Alt and that character's key, one
// key that types nothing, once the character is whole (or found broken).
void KeyParser::altCharacter(std::uint8_t byte) {
  if (byte < 0x80 || !utf8_) return emit(pressOf(KeyKind::other));
  ground(byte);
  if (state_ == State::utf8)
    state_ = State::altUtf8;
  else
    emit(pressOf(KeyKind::other));  // a byte that begins no character
}

void KeyParser::inSequence(std::uint8_t byte) {
  if (sequence_.size() < keptSequenceBytes) sequence_ += static_cast<char>(byte);
  ++sequenceLength_;
  examine(byte);
}

// Decides on the sequence with `byte` just added: the key table first, so
// that a string ending off the grammar's final byte (rxvt's Esc [ 7 $) is
// taken as soon as it is whole and one going on past a final byte (the linux
// console's Esc [ [ A) is followed; then the grammar of CSI and SS3.
void KeyParser::examine(std::uint8_t byte) {
  const bool whole = sequenceLength_ == sequence_.size();
  const std::optional<KeyKind> known = whole ? knownKey(sequence_) : std::nullopt;
  const bool longerKeyAhead = whole && isPrefixOfKey(sequence_);
  if (known && !longerKeyAhead) return finishSequence();
  if (longerKeyAhead && !(known && isFinal(byte))) return;
  if (state_ == State::keyString) return dropAndReread(byte);
  const bool allowed = state_ == State::csi ? isParameterOrIntermediate(byte) : byte >= 0x30 && byte <= 0x3F;
  if (allowed) return;
  if (isFinal(byte)) return finishSequence();
  // A byte no sequence holds: what came before it is dropped, it is read afresh.
  if (whole) sequence_.pop_back();
  dropAndReread(byte);
}

void KeyParser::finishSequence() {
  state_ = State::ground;
  if (sequenceLength_ == sequence_.size()) {
    if (isReport(sequence_)) return;
    if (auto kind = knownKey(sequence_)) return emit(pressOf(*kind));
  }
  emit(pressOf(KeyKind::other));
}

// An unfinished sequence ends at a byte that cannot belong to it: the
// sequence is dropped (an Esc sequence, or Alt and a broken character, as
// one unknown key) and the byte is read as though it came first.
void KeyParser::dropAndReread(std::uint8_t byte) {
  const bool escapeSequence = state_ != State::utf8;
  state_ = State::ground;
  if (escapeSequence) emit(pressOf(KeyKind::other));
  ground(byte);
}

bool KeyParser::isPrefixOfKey(std::string_view bytes) const {
  return std::any_of(keys_.begin(), keys_.end(), [bytes](const auto& key) {
    return key.first.size() > bytes.size() && std::string_view(key.first).starts_with(bytes);
  });
}

std::optional<KeyKind> KeyParser::knownKey(std::string_view bytes) const {
  for (const auto& [string, kind] : keys_)
    if (string == bytes) return kind;
  return std::nullopt;
}
