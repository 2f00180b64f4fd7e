#pragma once
// A sound device that takes 16-bit mono samples at the wave's rate. The
// speaker's thread is its only user; writing never blocks.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace sound {

class PcmOutput {
 public:
  virtual ~PcmOutput() = default;  // closes the device

  // How many frames the device holds: the stream is kept at most this far
  // ahead of what is heard.
  virtual std::size_t bufferFrames() const = 0;

  // Hands over as many of the samples as the device takes now: that count,
  // 0 when it is full, or nothing once the device has failed for good.
  virtual std::optional<std::size_t> write(std::span<const std::int16_t> samples) = 0;

  // Silence at once: what the device holds is thrown away; the next write
  // starts a new stream.
  virtual void drop() = 0;
};

// Opens the device, or gives nullptr when there is none to open.
using PcmOpener = std::function<std::unique_ptr<PcmOutput>()>;

}  // namespace sound
