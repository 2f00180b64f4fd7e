// Moonrattle: an evening of babysitting in a twelve-room house.
//
// main answers --help and --version, or else picks the machine (a terminal,
// or a plain stream of lines), builds the Console over it and runs the game.
// The game ends only by Terminated, which unwinds to here so that the host's
// destructor gives the terminal back its modes before the process exits with
// the status the ending chose.

#include <cstdio>

#include "app/command_line.h"
#include "console/console.h"
#include "console/terminated.h"
#include "hosts/terminal/make_host.h"
#include "interpreter/turn_loop.h"
#include "state/game_state.h"

int main(int argc, char* argv[]) {
  // argv[0] is the program's name, if the caller gave one at all.
  const CommandLineAnswer answer = readCommandLine({argv + (argc > 0 ? 1 : 0), argv + argc});
  if (!answer.playGame) {
    std::fputs(answer.standardOutput.c_str(), stdout);
    std::fputs(answer.standardError.c_str(), stderr);
    return answer.status;
  }

  int status = 0;
  {
    std::unique_ptr<Host> host = makeHost();
    try {
      Console console(*host);
      GameState state;
      runGame(state, console);
    } catch (const Terminated& end) {
      status = end.status;
    }
  }
  return status;
}
