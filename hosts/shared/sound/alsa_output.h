#pragma once
// ALSA's "default" device, which reaches whatever sound server or card the
// player's machine is set up with.

#include <memory>

#include "hosts/shared/sound/pcm_output.h"

namespace sound {

// Opened non-blocking, with about 20 ms of buffer. nullptr when the machine
// has no ALSA library or the default device cannot be opened; ALSA's own
// messages are silenced either way.
std::unique_ptr<PcmOutput> openAlsaDefault();

}  // namespace sound
