// Moonrattle in a web page: the start screen, then evening after evening.
// Each game ends by Terminated, as on the terminal; in a page that leaves the
// last screen standing with a way to play again instead of ending a process.

#include "console/console.h"
#include "console/terminated.h"
#include "hosts/browser/browser_host.h"
#include "interpreter/turn_loop.h"
#include "state/game_state.h"

int main() {
  waitForThePlayer();
  for (;;) {
    {
      BrowserHost host;
      try {
        Console console(host);
        GameState state;
        runGame(state, console);
      } catch (const Terminated&) {
        // The ending chose its status for a process; a page has none to give.
      }
    }
    waitForPlayAgain();
  }
}
