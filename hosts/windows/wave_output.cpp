#include "hosts/windows/wave_output.h"

// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on

#include <algorithm>
#include <array>
#include <vector>

#include "hosts/shared/sound/square_wave.h"

namespace sound {

namespace {

// waveOut plays whole buffers handed over one by one. Each write fills a
// free one with what it is given; the stream writes about a quarter of the
// held time at once, so eight buffers are more than it ever keeps queued.
constexpr std::size_t heldFrames = sampleRate / 20;
constexpr std::size_t buffers = 8;

class WaveOutput final : public PcmOutput {
 public:
  explicit WaveOutput(HWAVEOUT device) : device_(device) {
    for (std::size_t i = 0; i < buffers; ++i) {
      samples_[i].resize(heldFrames);
      headers_[i].lpData = reinterpret_cast<LPSTR>(samples_[i].data());
      headers_[i].dwBufferLength = static_cast<DWORD>(heldFrames * sizeof(std::int16_t));
      prepared_ =
          waveOutPrepareHeader(device_, &headers_[i], sizeof(WAVEHDR)) == MMSYSERR_NOERROR && prepared_;
    }
  }

  ~WaveOutput() override {
    waveOutReset(device_);
    for (WAVEHDR& header : headers_) waveOutUnprepareHeader(device_, &header, sizeof(WAVEHDR));
    waveOutClose(device_);
  }

  WaveOutput(const WaveOutput&) = delete;
  WaveOutput& operator=(const WaveOutput&) = delete;

  bool ready() const { return prepared_; }

  std::size_t bufferFrames() const override { return heldFrames; }

  std::optional<std::size_t> write(std::span<const std::int16_t> samples) override {
    std::size_t room = heldFrames - queuedFrames();
    std::size_t taken = 0;
    while (taken < samples.size() && room > 0) {
      WAVEHDR& header = headers_[next_];
      if ((header.dwFlags & WHDR_INQUEUE) != 0) break;  // every buffer is queued
      const std::size_t count = std::min(room, samples.size() - taken);
      std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(taken), count, samples_[next_].begin());
      header.dwBufferLength = static_cast<DWORD>(count * sizeof(std::int16_t));
      if (waveOutWrite(device_, &header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) return std::nullopt;
      next_ = (next_ + 1) % buffers;
      taken += count;
      room -= count;
    }
    return taken;
  }

  void drop() override { waveOutReset(device_); }

 private:
  // What the device still holds, counting a buffer it is playing as whole.
  std::size_t queuedFrames() const {
    std::size_t frames = 0;
    for (const WAVEHDR& header : headers_)
      if ((header.dwFlags & WHDR_INQUEUE) != 0) frames += header.dwBufferLength / sizeof(std::int16_t);
    return std::min(frames, heldFrames);
  }

  HWAVEOUT device_;
  std::array<WAVEHDR, buffers> headers_{};
  std::array<std::vector<std::int16_t>, buffers> samples_;
  std::size_t next_ = 0;
  bool prepared_ = true;
};

}  // namespace

std::unique_ptr<PcmOutput> openWaveOut() {
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 1;
  format.nSamplesPerSec = sampleRate;
  format.wBitsPerSample = 16;
  format.nBlockAlign = format.nChannels * format.wBitsPerSample / 8;
  format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
  HWAVEOUT device = nullptr;
  if (waveOutOpen(&device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) return nullptr;
  auto output = std::make_unique<WaveOutput>(device);
  if (!output->ready()) return nullptr;
  return output;
}

}  // namespace sound
