#pragma once
// The PC speaker on the player's sound device. A host owns one and hands it
// the tones; the Console keeps their timing, so a speaker that cannot sound
// simply stays silent. Each machine's sound device stands behind it:
// alsa_speaker.h on Linux, the Windows host's waveOut.

#include <chrono>

class Speaker {
 public:
  virtual ~Speaker() = default;
  // Sound `hertz` for `duration`, replacing whatever is sounding. Returns at
  // once: the sound device never holds up the game.
  virtual void play(int hertz, std::chrono::microseconds duration) = 0;
  virtual void stop() = 0;  // silence at once
};
