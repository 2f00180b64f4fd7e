/*
 * Hands DeviceSpeaker the ALSA opener as a pointer, without calling it.
 */
#include "hosts/sound/speaker.h"

#include "hosts/sound/alsa_output.h"
#include "hosts/sound/device_speaker.h"

std::unique_ptr<Speaker> makeSpeaker() { return std::make_unique<DeviceSpeaker>(&sound::openAlsaDefault); }
