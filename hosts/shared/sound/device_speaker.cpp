#include "hosts/shared/sound/device_speaker.h"

#if !defined(_WIN32)
#include <pthread.h>
#include <signal.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <system_error>

namespace {

#if defined(_WIN32)
// Windows hands no signals to threads: the game's thread is woken by its
// console, whatever other threads run.
std::thread startWithoutSignals(void (DeviceSpeaker::*run)(), DeviceSpeaker* speaker) {
  return std::thread(run, speaker);
}
#else
// The speaker's thread (and any that the sound library starts from it) takes
// no signals, so that a resize or an interrupt reaches the game's thread,
// whose waits they are meant to cut short.
std::thread startWithoutSignals(void (DeviceSpeaker::*run)(), DeviceSpeaker* speaker) {
  sigset_t all;
  sigset_t previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  try {
    std::thread thread(run, speaker);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return thread;
  } catch (...) {
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    throw;
  }
}
#endif

}  // namespace

DeviceSpeaker::DeviceSpeaker(sound::PcmOpener openDevice)
    : openDevice_(std::move(openDevice)), clock_(steadyClock_) {}

DeviceSpeaker::DeviceSpeaker(sound::PcmOpener openDevice, sound::FeedClock& clock)
    : openDevice_(std::move(openDevice)), clock_(clock) {}

DeviceSpeaker::~DeviceSpeaker() {
  {
    std::lock_guard lock(mutex_);
    quitting_ = true;
  }
  clock_.wake();
  if (thread_.joinable()) thread_.join();
}

void DeviceSpeaker::play(int hertz, std::chrono::microseconds duration) {
  std::lock_guard lock(mutex_);
  if (gaveUp_) return;
  if (requests_.size() == maxQueued) requests_.pop_front();
  requests_.push_back({hertz, duration, clock_.now()});
  if (thread_.joinable()) {
    clock_.wake();
    return;
  }
  try {
    shareOneMallocArena();
    thread_ = startWithoutSignals(&DeviceSpeaker::run, this);
  } catch (const std::system_error&) {
    gaveUp_ = true;  // no thread to spare: the tones stay silent
    requests_.clear();
  }
}

void DeviceSpeaker::stop() {
  std::lock_guard lock(mutex_);
  if (!thread_.joinable() || gaveUp_) return;
  requests_.clear();
  stopAsked_ = true;
  clock_.wake();
}

// The device is opened for a tone and let go once the stream has been idle
// for releaseAfter, so that a program whose tones are over holds neither the
// device nor its library; the next tone opens it again.
void DeviceSpeaker::run() {
  std::unique_lock lock(mutex_);
  Served served = Served::idle;
  while (!quitting_ && served == Served::idle) {
    if (requests_.empty()) {
      stopAsked_ = false;  // nothing sounds that a stop could silence
      clock_.sleep(lock, std::nullopt);
      continue;
    }
    lock.unlock();
    std::unique_ptr<sound::PcmOutput> output = openDevice_();
    lock.lock();
    if (!output) break;
    {
      sound::ToneStream stream(*output);
      do served = serve(stream, lock);
      while (!quitting_ && served == Served::going);
    }
    lock.unlock();
    output.reset();  // closed here, on the thread that used it
    giveBackFreedMemory();
    lock.lock();
  }
  gaveUp_ = true;
  requests_.clear();
}

// What the sound library allocates on this thread is freed when the device
// is let go. In an arena of the thread's own, glibc would keep those pages
// (malloc_trim gives back only the main arena's top); with one arena for
// both threads, the trim hands them back and the evening's memory is the
// game's. The two threads seldom allocate at once.
void DeviceSpeaker::shareOneMallocArena() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 1);
#endif
}

void DeviceSpeaker::giveBackFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

// One step of the thread: obey a stop, start a tone, or wait until the
// stream needs feeding and feed it. Idle once the stream has had nothing to
// play for releaseAfter; failed once the device has failed.
DeviceSpeaker::Served DeviceSpeaker::serve(sound::ToneStream& stream, std::unique_lock<std::mutex>& lock) {
  if (stopAsked_) {
    stopAsked_ = false;
    lock.unlock();
    stream.silence();
    lock.lock();
    return Served::going;
  }
  if (!requests_.empty()) {
    sound::ToneRequest request = requests_.front();
    requests_.pop_front();
    lock.unlock();
    bool working = stream.start(request, clock_.now());
    lock.lock();
    return working ? Served::going : Served::failed;
  }
  auto asked = [this] { return quitting_ || stopAsked_ || !requests_.empty(); };
  const std::optional<sound::SteadyTime> feedDue = stream.nextFeed();
  const sound::SteadyTime due = feedDue ? *feedDue : clock_.now() + releaseAfter;
  while (!asked() && clock_.now() < due) clock_.sleep(lock, due);
  if (asked()) return Served::going;
  if (!feedDue) return Served::idle;
  lock.unlock();
  bool working = stream.feed(clock_.now());
  lock.lock();
  return working ? Served::going : Served::failed;
}
