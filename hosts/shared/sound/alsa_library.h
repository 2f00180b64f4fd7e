#pragma once
// The few calls of the ALSA library that a speaker needs, looked up at run
// time so that the game builds without ALSA's development files and starts on
// a machine that has no ALSA at all. Only the types and constants used here
// are declared; their values are fixed by ALSA's stable ABI.

#include <cstdint>

namespace alsa {

struct Pcm;                     // snd_pcm_t: opaque
using UFrames = unsigned long;  // snd_pcm_uframes_t
using SFrames = long;           // snd_pcm_sframes_t

inline constexpr int streamPlayback = 0;         // SND_PCM_STREAM_PLAYBACK
inline constexpr int openNonBlocking = 1;        // SND_PCM_NONBLOCK
inline constexpr int formatS16LittleEndian = 2;  // SND_PCM_FORMAT_S16_LE
inline constexpr int formatS16BigEndian = 3;     // SND_PCM_FORMAT_S16_BE
inline constexpr int accessInterleaved = 3;      // SND_PCM_ACCESS_RW_INTERLEAVED

using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                              ...);

struct Library {
  int (*pcmOpen)(Pcm** pcm, const char* name, int stream, int mode);
  int (*pcmSetParams)(Pcm* pcm, int format, int access, unsigned channels, unsigned rate, int softResample,
                      unsigned latencyMicroseconds);
  int (*pcmGetParams)(Pcm* pcm, UFrames* bufferSize, UFrames* periodSize);
  SFrames (*pcmWritei)(Pcm* pcm, const void* buffer, UFrames frames);
  int (*pcmRecover)(Pcm* pcm, int error, int silent);
  int (*pcmPrepare)(Pcm* pcm);
  int (*pcmDrop)(Pcm* pcm);
  int (*pcmClose)(Pcm* pcm);
  int (*setErrorHandler)(ErrorHandler handler);
};

// The library with ALSA's own error printing silenced, or nullptr when this
// machine has no usable libasound. Loaded at the first call, and again at
// the first call after an unload.
const Library* library();

// Lets the library go once no device of it is open: ALSA's cached
// configuration is freed, the library unloaded and the freed memory handed
// back to the system. It stays loaded while the process runs more threads
// than when it was loaded, since a plugin's thread may still run its code.
void unloadLibrary();

}  // namespace alsa
