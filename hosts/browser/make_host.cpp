#include "hosts/make_host.h"

#include "hosts/browser/browser_host.h"

// The first game waits for the start screen: the key, click or tap that
// starts it also lets the page make sound. A page has no command line.
std::unique_ptr<Host> makeHost(const HostOptions& /*options*/) {
  static bool started = false;
  if (!started) waitForThePlayer();
  started = true;
  return std::make_unique<BrowserHost>();
}

// A page has no process to end: the last screen stays with "Play again".
bool anotherGame() {
  waitForPlayAgain();
  return true;
}
