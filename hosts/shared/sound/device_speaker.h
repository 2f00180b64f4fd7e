#pragma once
// The speaker on a sound device. The game's thread only leaves requests in a
// small queue and returns at once; the speaker's own thread opens the device
// when a tone comes, renders the tones and feeds the device, so the device
// never sets the game's pace, and closes it again once the tones are over. When the device cannot be opened
// or fails, the speaker falls silent for the rest of the run and says nothing.

#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include "hosts/shared/sound/feed_clock.h"
#include "hosts/shared/sound/pcm_output.h"
#include "hosts/shared/sound/speaker.h"
#include "hosts/shared/sound/tone_stream.h"

class DeviceSpeaker final : public Speaker {
 public:
  explicit DeviceSpeaker(sound::PcmOpener openDevice);  // on the steady clock
  // On the time of `clock`, which outlives the speaker.
  DeviceSpeaker(sound::PcmOpener openDevice, sound::FeedClock& clock);
  ~DeviceSpeaker() override;  // stops the thread, closes the device
  DeviceSpeaker(const DeviceSpeaker&) = delete;
  DeviceSpeaker& operator=(const DeviceSpeaker&) = delete;

  void play(int hertz, std::chrono::microseconds duration) override;
  void stop() override;

  // How long the stream stays idle before the device is let go.
  static constexpr std::chrono::seconds releaseAfter{2};

 private:
  enum class Served : std::uint8_t { going, idle, failed };

  void run();  // the speaker's thread
  Served serve(sound::ToneStream& stream, std::unique_lock<std::mutex>& lock);
  static void shareOneMallocArena();
  static void giveBackFreedMemory();

  // Requests the thread has not yet taken. It takes them at once, so this
  // holds more than one only when the thread is held up; the oldest make way.
  static constexpr std::size_t maxQueued = 8;

  sound::PcmOpener openDevice_;
  sound::SteadyFeedClock steadyClock_;
  sound::FeedClock& clock_;
  std::mutex mutex_;  // guards everything below; the thread sleeps with it
  std::deque<sound::ToneRequest> requests_;
  bool stopAsked_ = false;
  bool quitting_ = false;
  bool gaveUp_ = false;  // no device: every tone is silence
  std::thread thread_;   // started by the first tone
};
