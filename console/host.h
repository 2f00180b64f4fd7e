#pragma once
// The seam between the Console, which keeps every rule of the PC's screen,
// keyboard and speaker, and the machine beneath it. A host only does what a
// machine does: tell the time, hand over key presses, show the screen, ring
// the bell and drive a speaker. Every folder of hosts/ implements it for its
// machine, and tests/support/ for the tests' virtual one. How the PC drew
// its screen (the colours by display mode, the border, the rows in use, the
// cursor's cell) is console/pc_display.h, the same for every host.

#include <optional>
#include <string_view>

#include "console/clock.h"
#include "console/key.h"
#include "console/screen.h"

class Host {
 public:
  virtual ~Host() = default;  // a terminal host restores the terminal here

  virtual Time now() = 0;

  // The next key press, waiting for it until `deadline` (for ever when none is
  // given). Returns nothing once the deadline has passed; a deadline already
  // past makes it a poll. Blocks; never spins. May throw Terminated when the
  // terminal has gone or a signal asks the program to stop.
  virtual std::optional<Key> waitKey(std::optional<Time> deadline) = 0;

  // Waits until `deadline` for a key press without taking the key, where the
  // host can leave it where it is: a terminal leaves it unread, so that a key
  // that ends the program's last pause still belongs to the shell. `pressed`
  // tells whether a key came; a host that must take a key to see it hands it
  // over in `taken`, as this default does.
  struct KeyPress {
    bool pressed = false;
    std::optional<Key> taken;
  };
  virtual KeyPress waitKeyPress(Time deadline) {
    std::optional<Key> key = waitKey(deadline);
    return {key.has_value(), key};
  }

  // Present the screen and its cursor. Called before every wait.
  virtual void show(const Screen& screen) = 0;

  // Present the screen and hold it for `duration`, taking no key: keys
  // pressed meanwhile wait for the next waitKey. The Console calls it where
  // the PC showed a movement that has no wait of its own (the opening's title
  // lines climbing a row at a time), which a host that draws faster than the
  // eye follows would otherwise show only at its end. A host that draws
  // nothing in between (a stream of lines) keeps this default, which does
  // nothing.
  virtual void linger(const Screen& screen, Time duration) {
    (void)screen;
    (void)duration;
  }

  // Called just before the text window scrolls up one row, with the screen as
  // it stands: a host that tells the screen as a stream of lines takes the top
  // row now, since output of more than a screenful between two waits would
  // otherwise lose it unseen.
  virtual void scrolling(const Screen& screen) { (void)screen; }

  // The line being typed, as the line editor holds it (its code page 437
  // bytes and the cursor's index in them): when the line begins, after every
  // key that changes it, and once it is done (`done`: entered with Enter, or
  // given up to Ctrl+C), when the game goes on past it. A machine with a text
  // field of its own for typing (a web page's, which input methods and
  // assistive software read) keeps the field holding the same line; the
  // others need nothing of it.
  virtual void lineEdited(std::string_view text, int cursor, bool done) {
    (void)text;
    (void)cursor;
    (void)done;
  }

  virtual void bell() = 0;

  // Start sounding `hertz` for `duration` on the speaker, replacing any tone
  // still sounding. The Console keeps the timing: a host without a sound
  // device does nothing here.
  virtual void startTone(int hertz, Time duration) = 0;
  virtual void stopTone() = 0;

  // The time of day, for seeding the random sequence.
  virtual double secondsSinceMidnight() = 0;
};
