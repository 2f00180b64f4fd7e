#pragma once
// One row of the PC's screen as page text: its cells' code page 437 glyphs,
// grouped into runs of one colour, each run a span whose class names its PC
// colour (moonrattle.css holds the sixteen: class names, unlike inline
// styles, pass the page's Content-Security-Policy). Rows stay text so that
// find-in-page, copying and screen readers work.

#include <string>

#include "console/screen.h"

// The row's `width` cells as HTML: <span class="c7">text</span>...
// Each cell in the colour console/pc_display.h draws it in; a blank takes the
// colour of the run before it. The text is escaped for HTML.
std::string rowMarkup(const Screen& screen, int row);
