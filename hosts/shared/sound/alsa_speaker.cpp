/*
 * Supplies makeSpeaker() with ALSA as the device, opened later through the passed function.
 */
#include "hosts/shared/sound/alsa_speaker.h"

#include "hosts/shared/sound/alsa_output.h"
#include "hosts/shared/sound/device_speaker.h"

std::unique_ptr<Speaker> makeSpeaker() { return std::make_unique<DeviceSpeaker>(&sound::openAlsaDefault); }
