/*
 * Opens ALSA's default device as a mono 16-bit stream behind PcmOutput. openAlsaDefault() loads
 * the library, opens the device and configures it, and on failure closes what it opened before
 * unloading. On success the AlsaOutput owns the device and does the same in its destructor.
 */
#include "hosts/shared/sound/alsa_output.h"

#include <bit>
#include <cerrno>

#include "hosts/shared/sound/alsa_library.h"
#include "hosts/shared/sound/square_wave.h"

namespace sound {
namespace {

constexpr unsigned latencyMicroseconds = 20'000;
constexpr int nativeS16 =
    std::endian::native == std::endian::big ? alsa::formatS16BigEndian : alsa::formatS16LittleEndian;

class AlsaOutput final : public PcmOutput {
 public:
  AlsaOutput(const alsa::Library& alsa, alsa::Pcm* pcm, std::size_t bufferFrames)
      : alsa_(alsa), pcm_(pcm), bufferFrames_(bufferFrames) {}
  ~AlsaOutput() override {
    // Pending sound is discarded rather than played out. The unload comes last because it can
    // clear the table that alsa_ refers to.
    alsa_.pcmDrop(pcm_);
    alsa_.pcmClose(pcm_);
    alsa::unloadLibrary();
  }

  std::size_t bufferFrames() const override { return bufferFrames_; }

  std::optional<std::size_t> write(std::span<const std::int16_t> samples) override {
    // ALSA counts frames, and with one channel a frame is one sample, so the span's size serves as
    // the frame count.
    alsa::SFrames written = alsa_.pcmWritei(pcm_, samples.data(), samples.size());
    if (written >= 0) return static_cast<std::size_t>(written);
    // The non-blocking device has no room now, which is no failure: 0 frames were taken.
    if (written == -EAGAIN) return 0;
    // An underrun or a suspended device: set it going again and let the
    // caller try once more. Anything else, or a failed recovery, is for good.
    if (alsa_.pcmRecover(pcm_, static_cast<int>(written), 1) == 0) return 0;
    return std::nullopt;
  }

  void drop() override {
    alsa_.pcmDrop(pcm_);
    alsa_.pcmPrepare(pcm_);  // ready for the next stream
  }

 private:
  const alsa::Library& alsa_;
  alsa::Pcm* pcm_;
  std::size_t bufferFrames_;
};

}  // namespace

std::unique_ptr<PcmOutput> openAlsaDefault() {
  const alsa::Library* alsa = alsa::library();
  if (alsa == nullptr) return nullptr;
  alsa::Pcm* pcm = nullptr;
  if (alsa->pcmOpen(&pcm, "default", alsa::streamPlayback, alsa::openNonBlocking) < 0) {
    alsa::unloadLibrary();
    return nullptr;
  }
  alsa::UFrames bufferSize = 0;
  alsa::UFrames periodSize = 0;
  if (alsa->pcmSetParams(pcm, nativeS16, alsa::accessInterleaved, 1, sampleRate, 1, latencyMicroseconds) <
          0 ||
      alsa->pcmGetParams(pcm, &bufferSize, &periodSize) < 0 || bufferSize == 0) {
    alsa->pcmClose(pcm);
    alsa::unloadLibrary();
    return nullptr;
  }
  return std::make_unique<AlsaOutput>(*alsa, pcm, bufferSize);
}

}  // namespace sound
