// Moonrattle: an evening of babysitting in a twelve-room house.
//
// main answers --help and --version, or else plays the game on the host this
// build picked (a terminal or a plain stream of lines, the Windows console,
// a web page; --plain asks for the stream of lines), a game at a time for as long as the host offers another.
// A game ends only by Terminated, which unwinds to here so that the host's destructor gives the machine back
// its modes before the process exits with the status the ending chose.

#include <cstdio>

#include "app/program_arguments.h"
#include "console/console.h"
#include "console/terminated.h"
#include "hosts/make_host.h"
#include "interpreter/turn_loop.h"
#include "state/game_state.h"

namespace {

int playOneGame(const HostOptions& options) {
  std::unique_ptr<Host> host = makeHost(options);
  try {
    Console console(*host);
    GameState state;
    runGame(state, console);
  } catch (const Terminated& end) {
    return end.status;
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  // argv[0] is the program's name, if the caller gave one at all.
  // The platform's conventions come from the build (app/CMakeLists.txt).
  const ArgumentsAnswer answer =
      readProgramArguments({argv + (argc > 0 ? 1 : 0), argv + argc}, MOONRATTLE_ARGUMENT_PLATFORM);
  if (!answer.playGame) {
    std::fputs(answer.standardOutput.c_str(), stdout);
    std::fputs(answer.standardError.c_str(), stderr);
    return answer.status;
  }
  const HostOptions options{answer.plainStream};
  int status = 0;
  do {
    status = playOneGame(options);
  } while (anotherGame());
  return status;
}
