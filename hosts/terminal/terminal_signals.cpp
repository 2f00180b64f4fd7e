/*
 * Catches signals in file-wide flags, because a handler is given no object to write to; that is
 * why one instance at a time may exist. noteSignal sets a flag, then noted, then writes a byte to
 * the pipe, so a poll on wakeFd() returns; take() drains the pipe and turns the flags into Events.
 */
#include "hosts/terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <stdexcept>

namespace {

constexpr std::array<int, 7> handled{SIGTERM, SIGINT, SIGQUIT, SIGHUP, SIGWINCH, SIGTSTP, SIGCONT};

volatile std::sig_atomic_t stopSignal = 0;
volatile std::sig_atomic_t resized = 0;
volatile std::sig_atomic_t suspendAsked = 0;
volatile std::sig_atomic_t continued = 0;
volatile std::sig_atomic_t noted = 0;  // set after the flags above: something to take
std::array<int, 2> wakePipe{-1, -1};

extern "C" void noteSignal(int signal) {
  const int savedErrno = errno;
  switch (signal) {
    case SIGWINCH: resized = 1; break;
    case SIGTSTP: suspendAsked = 1; break;
    case SIGCONT: continued = 1; break;
    default:
      // The first stop signal wins and take() never clears it: after SIGTERM and then SIGHUP,
      // every later take() still reports SIGTERM.
      if (stopSignal == 0) stopSignal = signal;
      break;
  }
  noted = 1;
  const char byte = 0;
  [[maybe_unused]] auto ignored = write(wakePipe[1], &byte, 1);  // a full pipe wakes anyway
  errno = savedErrno;
}

void install(int signal, struct sigaction* previous) {
  struct sigaction action {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // writes carry on; the wait wakes by the pipe
  sigaction(signal, &action, previous);
}

}  // namespace

TerminalSignals::TerminalSignals() {
  // The pipe must exist before any handler is installed, since noteSignal writes to it.
  // Non-blocking ends keep a full pipe from hanging the handler and let take()'s draining loop end
  // once the pipe is empty.
  if (pipe2(wakePipe.data(), O_NONBLOCK | O_CLOEXEC) != 0)
    throw std::runtime_error("cannot make the signal pipe");
  stopSignal = 0;
  resized = 0;
  suspendAsked = 0;
  continued = 0;
  noted = 0;
  for (std::size_t i = 0; i < handled.size(); ++i) install(handled[i], &previous_[i]);
}

TerminalSignals::~TerminalSignals() {
  // Handlers go back first, so that none of ours can write to a closed descriptor.
  for (std::size_t i = 0; i < handled.size(); ++i) sigaction(handled[i], &previous_[i], nullptr);
  close(wakePipe[0]);
  close(wakePipe[1]);
  wakePipe = {-1, -1};
}

int TerminalSignals::wakeFd() const { return wakePipe[0]; }

TerminalSignals::Events TerminalSignals::take() {
  if (noted == 0) return {stopSignal};  // nothing came: the pipe stays untouched
  noted = 0;                            // before the flags, so a signal meanwhile is seen next time
  char drain[64];
  while (read(wakePipe[0], drain, sizeof drain) > 0) {}
  Events events{stopSignal, resized != 0, suspendAsked != 0, continued != 0};
  resized = 0;
  suspendAsked = 0;
  continued = 0;
  return events;
}

void TerminalSignals::stopProcess() {
  struct sigaction ours {};
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  // With noteSignal still in place, raise would only set suspendAsked and the process would run
  // on.
  sigaction(SIGTSTP, &byDefault, &ours);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  raise(SIGTSTP);  // stops here until SIGCONT
  sigaction(SIGTSTP, &ours, nullptr);
}
