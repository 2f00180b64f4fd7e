#pragma once
// The calls from the game into the page's scripts (site/*.js, under the
// global Moonrattle object). The waits suspend the game under Asyncify until
// a promise settles: a key, a timer, a click; nothing polls.

namespace page {

// The oldest key the page holds, as kind << 8 | byte, or -1 when none waits.
int takeKey();
// Returns at the next key press, or after `milliseconds` (never when negative).
void waitForKey(double milliseconds);
// Returns after `milliseconds`, whatever the keys do.
void linger(double milliseconds);
void setRow(int row, const char* markup);
// Colours are the PC's numbers, 0..15.
void setLook(int columns, int background, bool cursorShown, int cursorColour, int cursorRow, int cursorColumn,
             bool insert);
// The page's text field holds the line being typed (UTF-8), its caret on
// character `cursor`.
void setLine(const char* text, int cursor);
// Lines for the live region, each ended by '\n'; `afterEnter`: the player has
// entered a line since the last, so what the region held goes first.
void announce(bool afterEnter, const char* lines);
void bell();
void startTone(int hertz, double seconds);
void stopTone();
// Returns when the player starts the game on the start screen.
void waitForStart();
// The game has ended: its last screen stays, and this returns when the
// player asks to play again.
void waitForPlayAgain();

}  // namespace page
