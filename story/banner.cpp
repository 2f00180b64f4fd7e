#include "story/banner.h"

// Shown on a PC screen, the three rows read:
//
//             ┌┐ ┌┐ ┌───┐ ┌───┐ ┌┐  ┬ ┌───┐ ┌───┐ ──┬── ──┬── ┬    ┌───
//             │└─┘│ │   │ │   │ │└─┐│ ├─┬─┘ ├───┤   │     │   │    ├──
//             ┴   ┴ └───┘ └───┘ ┴  └┘ ┴ └── ┴   ┴   ┴     ┴   └─── └───
//
// The bytes are code page 437's: B3 │, B4 ┤, BF ┐, C0 └, C1 ┴, C2 ┬, C3 ├,
// C4 ─, D9 ┘, DA ┌. Each row ends with one blank to make it 70 bytes.
const std::array<std::string_view, 3> titleBanner = {
    "            "
    "\xDA\xBF \xDA\xBF \xDA\xC4\xC4\xC4\xBF \xDA\xC4\xC4\xC4\xBF \xDA\xBF  \xC2 "
    "\xDA\xC4\xC4\xC4\xBF \xDA\xC4\xC4\xC4\xBF \xC4\xC4\xC2\xC4\xC4 \xC4\xC4\xC2\xC4\xC4 "
    "\xC2    \xDA\xC4\xC4\xC4 ",
    "            "
    "\xB3\xC0\xC4\xD9\xB3 \xB3   \xB3 \xB3   \xB3 \xB3\xC0\xC4\xBF\xB3 "
    "\xC3\xC4\xC2\xC4\xD9 \xC3\xC4\xC4\xC4\xB4   \xB3     \xB3   "
    "\xB3    \xC3\xC4\xC4  ",
    "            "
    "\xC1   \xC1 \xC0\xC4\xC4\xC4\xD9 \xC0\xC4\xC4\xC4\xD9 \xC1  \xC0\xD9 "
    "\xC1 \xC0\xC4\xC4 \xC1   \xC1   \xC1     \xC1   "
    "\xC0\xC4\xC4\xC4 \xC0\xC4\xC4\xC4 ",
};
