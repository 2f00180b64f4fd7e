#pragma once
// The PC speaker on the player's sound device. A terminal host owns one and
// hands it the tones; the Console keeps their timing, so a speaker that cannot
// sound simply stays silent.

#include <chrono>
#include <memory>

class Speaker {
 public:
  virtual ~Speaker() = default;
  // Sound `hertz` for `duration`, replacing whatever is sounding. Returns at
  // once: the sound device never holds up the game.
  virtual void play(int hertz, std::chrono::microseconds duration) = 0;
  virtual void stop() = 0;  // silence at once
};

// The best speaker this machine has: the sound device if one can be opened
// when the first tone sounds, silence otherwise.
std::unique_ptr<Speaker> makeSpeaker();
