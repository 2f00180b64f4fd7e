#include "hosts/shared/sound/tone_stream.h"

#include <algorithm>

namespace sound {
namespace {

constexpr std::size_t lingerStep = sampleRate / 1000;  // 1 ms
constexpr std::chrono::microseconds lingerStepTime{1000};
// A device that takes nothing for this long is stuck (a hung sound server):
// the speaker gives up on it rather than keep trying for the whole game.
constexpr std::chrono::seconds stuckLimit{1};
constexpr std::chrono::milliseconds stalledRetry{5};
// The follow-up tone is due when the cushion is all that is left to play; it
// may come this much later before the sounding tone is held for it.
constexpr std::size_t lateness = 2 * sampleRate / 1000;

std::size_t framesSince(SteadyTime then, SteadyTime now) {
  if (now <= then) return 0;
  auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now - then).count();
  return static_cast<std::size_t>(micros * sampleRate / 1'000'000);
}

}  // namespace

ToneStream::ToneStream(PcmOutput& output) : output_(output) {}

bool ToneStream::start(const ToneRequest& request, SteadyTime now) {
  cutSoundingTone(request);
  // The tone is due a cushion after the game asked for it. A fresh stream
  // waits that long in silence (less the time the request took to get
  // here, such as opening the device); a sounding one that has fallen behind
  // holds its tone that long rather than break it with silence.
  std::size_t ahead = clock_.buffered(now) + pendingFrames() + framesSince(request.asked, now);
  if (ahead < cushion()) {
    if (wave_.silent)
      appendSilence(cushion() - ahead);
    else
      append(renderSamples(wave_, hertz_, cushion() - ahead).samples);
  }
  waveBeforeTone_ = wave_;
  tone_ = renderTone(wave_, request.hertz, request.duration);
  hertz_ = request.hertz;
  toneFirstFrame_ = clock_.written() + static_cast<std::int64_t>(pendingFrames());
  append(tone_.samples);
  wave_ = tone_.after;
  stage_ = Stage::tone;
  lingered_ = std::chrono::microseconds{0};
  return flush(now);
}

// The game asks for the next tone when, by its clock, the one sounding is
// over; whatever of that one would still sound past the moment the next is
// due (a cushion after it was asked for) is not played.
void ToneStream::cutSoundingTone(const ToneRequest& next) {
  if (stage_ != Stage::tone) return;
  std::int64_t firstPending = clock_.written();
  std::int64_t due =
      std::max(firstPending, clock_.frameAt(next.asked) + static_cast<std::int64_t>(cushion()));
  std::int64_t toneEnd = toneFirstFrame_ + static_cast<std::int64_t>(tone_.samples.size());
  if (due >= toneEnd) return;
  std::int64_t cutAt = std::max(due, toneFirstFrame_);
  pending_.resize(sent_ + static_cast<std::size_t>(cutAt - firstPending));
  wave_ = cutTone(waveBeforeTone_, tone_, hertz_, static_cast<std::size_t>(cutAt - toneFirstFrame_));
}

std::size_t ToneStream::lingerPoint() const {
  return cushion() > 2 * lateness ? cushion() - lateness : cushion() / 2;
}

bool ToneStream::feed(SteadyTime now) {
  if (!flush(now)) return false;
  if (pendingFrames() > 0) return true;
  switch (stage_) {
    case Stage::idle: break;
    case Stage::tone:
    case Stage::lingering:
      if (clock_.buffered(now) <= lingerPoint()) {
        lingerOrFade(now);
        return flush(now);
      }
      break;
    case Stage::tail:
      if (clock_.buffered(now) == 0) silence();
      break;
  }
  return true;
}

// The tone's time is up and no other has been asked for yet: hold it a
// moment longer, or let it fade out. The fade is followed by a whole buffer
// of zeros, so that a device left without samples has only silence to repeat.
void ToneStream::lingerOrFade(SteadyTime now) {
  stage_ = Stage::lingering;
  if (lingered_ < lingerLimit) {
    Rendered held = renderSamples(wave_, hertz_, lingerStep);
    append(held.samples);
    wave_ = held.after;
    lingered_ += lingerStepTime;
    return;
  }
  Rendered fade = renderFadeOut(wave_);
  append(fade.samples);
  wave_ = fade.after;
  std::size_t ahead = clock_.buffered(now) + pendingFrames();
  if (ahead < output_.bufferFrames()) appendSilence(output_.bufferFrames() - ahead);
  stage_ = Stage::tail;
}

std::optional<SteadyTime> ToneStream::nextFeed() const {
  if (stage_ == Stage::idle && pendingFrames() == 0) return std::nullopt;
  if (pendingFrames() > 0) {
    if (stalledSince_) return retryAt_;
    return clock_.whenBuffered(output_.bufferFrames() * 3 / 4);
  }
  if (stage_ == Stage::tail) return clock_.whenBuffered(0);
  return clock_.whenBuffered(lingerPoint());
}

void ToneStream::silence() {
  pending_.clear();
  sent_ = 0;
  output_.drop();
  clock_.restart();
  WaveState silent;
  silent.owedSampleMicros = wave_.owedSampleMicros;
  wave_ = silent;
  stage_ = Stage::idle;
  stalledSince_.reset();
}

void ToneStream::append(const std::vector<std::int16_t>& samples) {
  pending_.insert(pending_.end(), samples.begin(), samples.end());
}

void ToneStream::appendSilence(std::size_t frames) { pending_.resize(pending_.size() + frames, 0); }

bool ToneStream::flush(SteadyTime now) {
  if (pendingFrames() == 0) return true;
  std::size_t held = std::min(clock_.buffered(now), output_.bufferFrames());
  std::size_t offer = std::min(output_.bufferFrames() - held, pendingFrames());
  if (offer == 0) return true;
  std::optional<std::size_t> taken = output_.write({pending_.data() + sent_, offer});
  if (!taken) return false;
  if (*taken == 0) {
    if (!stalledSince_) stalledSince_ = now;
    retryAt_ = now + stalledRetry;
    return now - *stalledSince_ < stuckLimit;
  }
  stalledSince_.reset();
  clock_.wrote(*taken, now);
  if (*taken < offer) clock_.deviceFull(output_.bufferFrames(), now);
  sent_ += *taken;
  if (sent_ == pending_.size()) {
    pending_.clear();
    sent_ = 0;
  }
  return true;
}

}  // namespace sound
