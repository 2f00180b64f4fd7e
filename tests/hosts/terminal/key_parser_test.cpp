/*
 * Feeds byte strings to a KeyParser and compares the inputs it gives back with lists written by
 * hand. Most cases are rows of name, bytes and expected inputs, and expectCases gives each row a
 * new parser; two tests hold a parser themselves and pass it to parse. A '|' calls timeOut in
 * place of feeding a byte, so the passing of time is part of the string and no test really waits.
 * The lists are compared whole: one input too many fails just as one too few does.
 */
#include "hosts/terminal/key_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Inputs = std::vector<DecodedInput>;

DecodedInput key(KeyKind kind) { return {InputAction::key, Key::of(kind)}; }
DecodedInput character(char byte) {
  return {InputAction::key, Key::character(static_cast<std::uint8_t>(byte))};
}
DecodedInput cp437(std::uint8_t byte) { return {InputAction::key, Key::character(byte)}; }
const DecodedInput suspend{InputAction::suspend, {}};

// A '|' in the bytes stands for the host's wait running out (timeOut).
Inputs parse(KeyParser& parser, std::string_view bytes) {
  // Everything ready is taken out after each byte or time-out, so the list keeps the order in
  // which inputs came. The parser belongs to the caller and keeps a half-read sequence from one
  // call to the next.
  Inputs inputs;
  for (char byte : bytes) {
    if (byte == '|')
      parser.timeOut();
    else
      parser.feed(static_cast<std::uint8_t>(byte));
    while (auto input = parser.take()) inputs.push_back(*input);
  }
  return inputs;
}

// No time-out is added at the end: an Esc or a sequence still open when the bytes run out is
// missing from the result. A case that wants it settled must end in '|' or in a byte that settles
// it.
Inputs parse(std::string_view bytes, bool utf8 = true) {
  KeyParser parser(commonKeyStrings(), utf8);
  return parse(parser, bytes);
}

struct Case {
  std::string what;
  std::string bytes;
  Inputs expected;
};

void expectCases(const std::vector<Case>& cases, bool utf8 = true) {
  for (const Case& test : cases) EXPECT_EQ(parse(test.bytes, utf8), test.expected) << test.what;
}

TEST(KeyParser, SingleBytesAreCharactersAndTheControlKeys) {
  // CR and LF are an Enter each, so "\r\n" gives two. The last string is built with its length, 3,
  // because the NUL in it would otherwise end it after two bytes.
  expectCases({
      {"letters and signs", "aZ ~", {character('a'), character('Z'), character(' '), character('~')}},
      {"Enter as CR and as LF", "\r\n", {key(KeyKind::enter), key(KeyKind::enter)}},
      {"Backspace as DEL and as Ctrl+H", "\x7f\b", {key(KeyKind::backspace), key(KeyKind::backspace)}},
      {"Tab", "\t", {key(KeyKind::tab)}},
      {"Ctrl+C breaks", "\x03", {key(KeyKind::ctrlBreak)}},
      {"Ctrl+Z suspends", "\x1a", {suspend}},
      {"other control keys",
       std::string("\x01\x1c\0", 3),
       {key(KeyKind::other), key(KeyKind::other), key(KeyKind::other)}},
  });
}

TEST(KeyParser, Utf8IsDecodedAndIllFormedBytesAreDroppedWithoutTheByteAfterThem) {
  // A byte that breaks a character off is judged afresh. In the line of rubbish, C3 waits for a
  // continuation byte, 28 is none, so C3 is dropped and 28 arrives as '('; the stray bytes and the
  // surrogate after it give nothing, and CR is Enter. Well-formed characters that the code page
  // lacks are different: they give one `other` key. The literal "\xe2\x96" is closed before "a"
  // because a hex escape would take the a as a further digit.
  expectCases({
      {"two bytes", "\xc3\xa9", {cp437(0x82)}},
      {"three bytes", "\xe2\x96\x91", {cp437(0xB0)}},
      {"a character the code page lacks", "\xe2\x82\xac", {key(KeyKind::other)}},
      {"four bytes", "\xf0\x9f\x98\x80", {key(KeyKind::other)}},
      {"the line of rubbish and Enter",
       "\xff\xfe\xc3\x28\xa0\xa1\x80\xbf\xed\xa0\x80\r",
       {character('('), key(KeyKind::enter)}},
      {"overlong forms", "\xc0\x80\xc1\xbf\xe0\x80\x80\xf0\x80\x80\x80x", {character('x')}},
      {"a surrogate", "\xed\xa0\x80y", {character('y')}},
      {"past U+10FFFF", "\xf4\x90\x80\x80\xf5\x80z", {character('z')}},
      {"cut short by ASCII",
       "\xe2\x96"
       "a",
       {character('a')}},
      {"cut short by Enter", "\xf0\x9f\x98\r", {key(KeyKind::enter)}},
      {"cut short by Esc", "\xc3\x1b[D", {key(KeyKind::left)}},
      {"a lead byte after a lead byte", "\xe2\xc3\xa9", {cp437(0x82)}},
      {"dropped at the wait's end", "\xe2\x96|a", {character('a')}},
  });
}

TEST(KeyParser, OutsideUtf8OnlyAsciiIsUnderstood) {
  // With UTF-8 off no bytes are joined: C3 A9, one character above, is two `other` keys here.
  expectCases(
      {{"a byte above ASCII is some key",
        "\xe9"
        "a",
        {key(KeyKind::other), character('a')}},
       {"no UTF-8 either", "\xc3\xa9\r", {key(KeyKind::other), key(KeyKind::other), key(KeyKind::enter)}}},
      false);
}

TEST(KeyParser, TheCommonTerminalsEditingKeys) {
  // Terminals send different strings for one key, so several must lead to the same kind: Home has
  // four here, two ending in H and two numbered ones ending in ~.
  expectCases({
      {"arrows, normal mode", "\x1b[D\x1b[C", {key(KeyKind::left), key(KeyKind::right)}},
      {"arrows, application mode", "\x1bOD\x1bOC", {key(KeyKind::left), key(KeyKind::right)}},
      {"Home",
       "\x1b[H\x1bOH\x1b[1~\x1b[7~",
       {key(KeyKind::home), key(KeyKind::home), key(KeyKind::home), key(KeyKind::home)}},
      {"End",
       "\x1b[F\x1bOF\x1b[4~\x1b[8~",
       {key(KeyKind::end), key(KeyKind::end), key(KeyKind::end), key(KeyKind::end)}},
      {"Insert and Delete", "\x1b[2~\x1b[3~", {key(KeyKind::insert), key(KeyKind::deleteKey)}},
      {"Ctrl+Left, Ctrl+Right, Ctrl+End",
       "\x1b[1;5D\x1b[1;5C\x1b[1;5F",
       {key(KeyKind::ctrlLeft), key(KeyKind::ctrlRight), key(KeyKind::ctrlEnd)}},
      {"the keypad's Enter", "\x1bOM", {key(KeyKind::enter)}},
  });
}

TEST(KeyParser, UnknownSequencesRunToTheirFinalByteAndAreDroppedWhole) {
  std::string long_csi = "\x1b[";
  // The parameters run from 1 to 20, and the other string has 500 digits, too many for any integer
  // type. The letter after each shows that reading stops right at the final byte, with no
  // parameter spilling out as typed text.
  for (int parameter = 1; parameter <= 20; ++parameter) long_csi += std::to_string(parameter) + ";";
  long_csi += "20m";
  std::string endless = "\x1b[" + std::string(500, '9') + "~";
  // A dropped sequence still counts as one `other` key. A control byte inside a sequence ends it
  // and keeps its own meaning: "\x1b[12;\r" gives `other`, then Enter.
  expectCases({
      {"a function key", "\x1b[15~y", {key(KeyKind::other), character('y')}},
      {"forty bytes of parameters", long_csi + "y", {key(KeyKind::other), character('y')}},
      {"five hundred", endless + "n", {key(KeyKind::other), character('n')}},
      {"intermediate bytes", "\x1b[2 qy", {key(KeyKind::other), character('y')}},
      {"Alt+Left", "\x1b[1;3D", {key(KeyKind::other)}},
      {"SS3 with a modifier", "\x1bO5Dy", {key(KeyKind::other), character('y')}},
      {"cut off by Enter, which arrives", "\x1b[12;\r", {key(KeyKind::other), key(KeyKind::enter)}},
      {"cut off by another sequence", "\x1b[1\x1b[D", {key(KeyKind::other), key(KeyKind::left)}},
      {"cut off at the wait's end", "\x1b[1|y", {key(KeyKind::other), character('y')}},
  });
}

TEST(KeyParser, EscAloneIsTheEscKeyOnceTheWaitRunsOut) {
  // One parser serves all the calls here, since the Esc must stay pending between them. It may not
  // be handed out at once: the next byte could make it the start of a sequence.
  KeyParser parser(commonKeyStrings(), true);
  EXPECT_EQ(parse(parser, "\x1b"), Inputs{});
  EXPECT_TRUE(parser.pending());
  EXPECT_EQ(parse(parser, "|"), Inputs{key(KeyKind::escape)});
  EXPECT_FALSE(parser.pending());
  // A control byte settles the Esc without any wait, so the last three cases have no '|'. With two
  // Escs the second settles the first but then needs the wait itself.
  expectCases({
      {"Esc, the wait, a letter", "\x1b|x", {key(KeyKind::escape), character('x')}},
      {"two Escs", "\x1b\x1b|", {key(KeyKind::escape), key(KeyKind::escape)}},
      {"Esc before Enter", "\x1b\r", {key(KeyKind::escape), key(KeyKind::enter)}},
      {"Esc before Backspace", "\x1b\x7f", {key(KeyKind::escape), key(KeyKind::backspace)}},
      {"Esc before Ctrl+C", "\x1b\x03", {key(KeyKind::escape), key(KeyKind::ctrlBreak)}},
  });
}

// Esc and a character within the wait is Alt and that key, which typed
// nothing on the PC: one key press the editor ignores.
TEST(KeyParser, EscAndACharacterWithinTheWaitIsOneAltKeyThatTypesNothing) {
  const DecodedInput alt = key(KeyKind::other);
  // Alt takes the whole character, not just its first byte: Esc C3 A9 is one key, with nothing
  // left over for A9. If the character is cut short, the Alt key still arrives, and the byte that
  // cut it counts for itself.
  expectCases({
      {"Alt+x", "\x1bxy", {alt, character('y')}},
      {"Alt+Shift+X, Alt+space, Alt+~", "\x1bX\x1b \x1b~", {alt, alt, alt}},
      {"Alt with a character of the code page", "\x1b\xc3\xa9", {alt}},
      {"Alt with one it lacks", "\x1b\xf0\x9f\x98\x80", {alt}},
      {"Alt with a character cut short by Enter", "\x1b\xc3\r", {alt, key(KeyKind::enter)}},
      {"Alt with a character cut short by the wait", "\x1b\xe2\x96|a", {alt, character('a')}},
      {"Alt with a byte no character begins with", "\x1b\xffq", {alt, character('q')}},
      // The first Esc is the Esc key; the second is judged by what follows.
      {"Esc, then Alt+x", "\x1b\x1bx", {key(KeyKind::escape), alt}},
      // Alt+[ and Alt+Shift+O begin a CSI and an SS3 sequence: once the wait
      // runs out they are one key that types nothing too.
      {"Alt+[", "\x1b[|a", {alt, character('a')}},
      {"Alt+Shift+O", "\x1bO|a", {alt, character('a')}},
  });
  expectCases({{"outside UTF-8, Alt with a byte above ASCII", "\x1b\xe9z", {alt, character('z')}}}, false);
}

TEST(KeyParser, PasteMarkersAndFocusReportsLeaveNoTrace) {
  // Unlike unknown sequences, which give one `other` key, these give no input at all, so pasted
  // text reads as if typed.
  expectCases({
      {"a bracketed paste", "\x1b[200~hi\x1b[201~", {character('h'), character('i')}},
      {"focus in and out", "\x1b[I\x1b[Oa", {character('a')}},
  });
}

TEST(KeyParser, TheTerminalsOwnKeyStringsComeFirst) {
  KeyStrings keys = commonKeyStrings();
  keys.emplace_back("\x1b[7$", KeyKind::end);   // ends off the grammar's final byte
  keys.emplace_back("\x1b[[A", KeyKind::home);  // goes on past it
  keys.emplace_back("\x1b\x1b[D", KeyKind::ctrlLeft);
  keys.emplace_back("\033D", KeyKind::left);      // the VT52's: no Alt+Shift+D there
  keys.emplace_back("\x7f", KeyKind::deleteKey);  // single bytes keep their own meaning
  KeyParser parser(keys, true);
  // Where an added string does not match to its end, the usual rules take over: "\x1b[[B" parts
  // from "\x1b[[A" at its last byte and is one `other` key, with no B typed. "\x1b\x1b[D" is a
  // single Ctrl+Left here, not Esc and then Left, because the longer string is in the table. The
  // DEL at the end stays Backspace in spite of its entry.
  EXPECT_EQ(
      parse(parser, "\x1b[7$a\x1b[[A\x1b[[B\x1b\x1b[D\033D\033E\x7f"),
      (Inputs{key(KeyKind::end), character('a'), key(KeyKind::home), key(KeyKind::other),
              key(KeyKind::ctrlLeft), key(KeyKind::left), key(KeyKind::other), key(KeyKind::backspace)}));
}

}  // namespace
