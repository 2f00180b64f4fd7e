#pragma once
// The speaker on Linux: ALSA's default device, loaded at run time.

#include <memory>

#include "hosts/shared/sound/speaker.h"

// The sound device if ALSA's default one can be opened when the first tone
// sounds, silence otherwise.
std::unique_ptr<Speaker> makeSpeaker();
