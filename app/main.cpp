// Moonrattle: an evening of babysitting in a twelve-room house.
//
// main answers --help and --version, or else plays the game on the host this
// build picked (a terminal or a plain stream of lines, the Windows console,
// a web page; --plain asks for the stream of lines), a game at a time for as long as the host offers another.
// --transcript FILE keeps the game's lines in FILE beside whichever host plays.
// A game ends only by Terminated, which unwinds to here so that the host's destructor gives the machine back
// its modes before the process exits with the status the ending chose.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/program_arguments.h"
#include "console/console.h"
#include "console/terminated.h"
#include "hosts/make_host.h"
#include "hosts/shared/cp437/cp437.h"
#include "hosts/shared/transcript/transcript_file.h"
#include "hosts/shared/transcript/transcripting_host.h"
#include "interpreter/turn_loop.h"
#include "state/game_state.h"

namespace {

// The platform's line ends, for the transcript as for any text file.
#ifdef _WIN32
constexpr const char* kLineEnd = "\r\n";
#else
constexpr const char* kLineEnd = "\n";
#endif

// Whether the host the build picked starts from a command line (app/CMakeLists.txt):
// a page has none, so neither the options nor a transcript are linked into it.
constexpr bool kCommandLine = MOONRATTLE_COMMAND_LINE;

template <bool kTranscript>
int playOneGame(const HostOptions& options, std::optional<TranscriptFile>& transcript) {
  std::unique_ptr<Host> host = makeHost(options);
  if constexpr (kTranscript) {
    if (transcript) {
      // The transcript is UTF-8 whatever the locale, as a text file kept is.
      host = std::make_unique<TranscriptingHost>(
          std::move(host), cp437ToUtf8, [&transcript](std::string_view text) { transcript->write(text); });
    }
  }
  try {
    Console console(*host);
    GameState state;
    runGame(state, console);
  } catch (const Terminated& end) {
    return end.status;
  }
  return 0;
}

template <bool kTranscript>
int playGames(const HostOptions& options, std::optional<TranscriptFile>& transcript) {
  int status = 0;
  do {
    status = playOneGame<kTranscript>(options, transcript);
  } while (anotherGame());
  return status;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::optional<TranscriptFile> transcript;
  if constexpr (!kCommandLine) {
    return playGames<false>(HostOptions{}, transcript);
  }
  // argv[0] is the program's name, if the caller gave one at all.
  // The platform's conventions come from the build (app/CMakeLists.txt).
  const ArgumentsAnswer answer =
      readProgramArguments({argv + (argc > 0 ? 1 : 0), argv + argc}, MOONRATTLE_ARGUMENT_PLATFORM);
  if (!answer.playGame) {
    std::fputs(answer.standardOutput.c_str(), stdout);
    std::fputs(answer.standardError.c_str(), stderr);
    return answer.status;
  }
  // The transcript is opened before the game touches the terminal, so that
  // a name that cannot be used is refused as a wrong option is.
  if (answer.transcriptPath) {
    std::string error;
    transcript = TranscriptFile::open(*answer.transcriptPath, kLineEnd, error);
    if (!transcript) {
      // (Not printf, whose formatting the page's module would carry for nothing.)
      std::fputs(("moonrattle: cannot open the transcript '" + *answer.transcriptPath + "': " + error + "\n")
                     .c_str(),
                 stderr);
      return kMisuseStatus;
    }
  }
  return playGames<true>(HostOptions{answer.plainStream}, transcript);
}
