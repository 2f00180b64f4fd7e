#pragma once
// What a terminal can do, as its terminfo entry says: the strings that move
// the cursor, scroll, erase and colour, and the flags that say how it wraps
// and erases. Plain data, so that the screen writer can be tested with the
// entries of real terminals (or with capabilities taken away). Reading the
// entry, and putting parameters into its strings (terminfo's tiparm), are the
// terminal host's (terminfo.h): this knows no terminfo library.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "hosts/terminal/key_parser.h"

// A capability with its parameters put in, as terminfo's tiparm does it.
using ExpandNumbers = std::string (*)(const std::string& capability, int first, int second);
using ExpandText = std::string (*)(const std::string& capability, const char* text);

struct TerminalCapabilities {
  int colours = 0;                         // colors#: 0 (none), 8, 16, 256 ...
  bool backColourErase = false;            // bce: erasing and scrolling fill with the current background
  bool autoMargins = false;                // am: writing the last column wraps
  bool eatsNewline = false;                // xenl: ... only at the next character, so the corner is safe
  int entryLines = 24, entryColumns = 80;  // the entry's size, when the terminal tells none

  // As terminfo holds them (parameters unexpanded); empty where the entry has none.
  std::string cursorAddress;                    // cup
  std::string column, row;                      // hpa, vpa
  std::string right, right1;                    // cuf, cuf1
  std::string left, left1;                      // cub, cub1
  std::string up, up1;                          // cuu, cuu1
  std::string down, down1;                      // cud, cud1
  std::string carriageReturn;                   // cr
  std::string scrollRegion;                     // csr
  std::string scrollForward;                    // ind
  std::string scrollForwardBy;                  // indn
  std::string clearScreen;                      // clear
  std::string resetAttributes;                  // sgr0
  std::string bold;                             // bold
  std::string foreground;                       // setaf
  std::string background;                       // setab
  std::string hideCursor;                       // civis
  std::string showCursor;                       // cnorm
  std::string keypadOn, keypadOff;              // smkx, rmkx
  std::string cursorColour, cursorColourReset;  // Cs, Cr (extended names)
  std::string ringBell;                         // bel

  // How parameters are put in; none (every parameterised string expands to
  // nothing) where no one gave them.
  ExpandNumbers expandNumbers = nullptr;
  ExpandText expandText = nullptr;

  // A capability with its parameters put in; empty for an empty capability.
  std::string expand(const std::string& capability, int first = 0, int second = 0) const;
  std::string expandWithText(const std::string& capability, const char* text) const;
};

// Terminfo's padding marks ($<5> and the like) dropped: no terminal emulator
// needs the delays.
std::string withoutPadding(const char* text);

// A capability of one or two numbers, expanded once for each value: tiparm
// reads the capability afresh at every call, and a frame weighs many ways of
// moving against each other. The expansions are kept one after another in
// one string, found by the first number and then the second in two steps
// into arrays of places (4 bytes a value, however few of them are used);
// numbers out of the kept range are expanded afresh each time.
class ExpandedCapability {
 public:
  ExpandedCapability(std::string capability, ExpandNumbers expand)
      : capability_(std::move(capability)), expand_(expand) {}
  std::string operator()(int first, int second = 0) const;
  bool empty() const { return capability_.empty(); }

 private:
  static constexpr int keptLimit = 1024;  // more rows or columns than any terminal has

  std::string capability_;
  ExpandNumbers expand_;
  // [first][second]: 0 for not yet expanded, else the expansion's start in
  // kept_ times 256 plus its length plus one.
  mutable std::vector<std::vector<std::uint32_t>> places_;
  mutable std::string kept_;
};

// `text` `count` times over.
std::string repeatedText(const std::string& text, int count);
