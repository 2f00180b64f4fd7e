#pragma once
// One row of the PC's screen as page text: its cells' code page 437 glyphs,
// grouped into runs of one colour, each run a span that names its colour.
// Rows stay text so that find-in-page, copying and screen readers work.

#include <string>

#include "console/screen.h"

// The row's `width` cells as HTML: <span style="color:#AAAAAA">text</span>...
// A space takes the colour of the run before it, since a blank cell looks
// the same in any colour; the text is escaped for HTML.
std::string rowMarkup(const Screen& screen, int row);
