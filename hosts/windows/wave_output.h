#pragma once
// The Windows sound device through waveOut (the wave mapper, which reaches
// whatever device the player has chosen), behind the speaker's PcmOutput.

#include <memory>

#include "hosts/shared/sound/pcm_output.h"

namespace sound {

// 16-bit mono at the wave's rate, about 50 ms held. nullptr when there is no
// device to open.
std::unique_ptr<PcmOutput> openWaveOut();

}  // namespace sound
