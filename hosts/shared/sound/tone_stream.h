#pragma once
// The stream of samples that the speaker's thread keeps feeding to the
// device: tones rendered one after another, each started a little behind the
// moment the game asked for it (the cushion) so that the next tone, asked for
// when this one's time is up, arrives while the device still has samples to
// play and follows without a gap. A tone whose successor comes a moment late
// keeps sounding for that moment, as the PC's speaker does, rather than
// falling silent between the two; one that is not followed fades out and the
// device is dropped once it has played out.

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "hosts/shared/sound/pcm_output.h"
#include "hosts/shared/sound/square_wave.h"
#include "hosts/shared/sound/stream_clock.h"

namespace sound {

struct ToneRequest {
  int hertz;
  std::chrono::microseconds duration;
  SteadyTime asked;  // when the game asked for it
};

class ToneStream {
 public:
  explicit ToneStream(PcmOutput& output);

  // Starts the tone, cutting short the one still sounding where the game
  // has asked for the next. False once the device has failed.
  bool start(const ToneRequest& tone, SteadyTime now);

  // Hands the device what is due by `now` and moves on when a tone runs
  // out. False once the device has failed.
  bool feed(SteadyTime now);

  // When feed() has work next; nothing while the device is idle.
  std::optional<SteadyTime> nextFeed() const;

  void silence();  // stop at once

  // A follow-up tone this late still joins on; later than that, the sound
  // fades out in between.
  static constexpr std::chrono::milliseconds lingerLimit{6};

 private:
  enum class Stage { idle, tone, lingering, tail };

  void cutSoundingTone(const ToneRequest& next);
  void append(const std::vector<std::int16_t>& samples);
  void appendSilence(std::size_t frames);
  void lingerOrFade(SteadyTime now);
  bool flush(SteadyTime now);
  std::size_t cushion() const { return output_.bufferFrames() * 3 / 4; }
  std::size_t lingerPoint() const;
  std::size_t pendingFrames() const { return pending_.size() - sent_; }

  PcmOutput& output_;
  StreamClock clock_;
  WaveState wave_;
  Stage stage_ = Stage::idle;
  std::vector<std::int16_t> pending_;       // decided, not yet taken by the device
  std::size_t sent_ = 0;                    // of pending_
  std::optional<SteadyTime> stalledSince_;  // the device has taken nothing since
  SteadyTime retryAt_{};

  // The tone sounding now, for cutting it short.
  int hertz_ = 0;
  WaveState waveBeforeTone_;
  Rendered tone_;
  std::int64_t toneFirstFrame_ = 0;
  std::chrono::microseconds lingered_{0};
};

}  // namespace sound
