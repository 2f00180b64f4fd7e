/*
 * Loads libasound on demand into one process-wide table and lets it go again, both under the same
 * mutex. library() hands out a pointer into that table, not a copy, so a caller must be done with
 * it before unloadLibrary() clears it. A non-null handle is the mark of a loaded library, and a
 * failed load is tried again at the next call.
 */
#include "hosts/shared/sound/alsa_library.h"

#include <dirent.h>
#include <dlfcn.h>
#include <malloc.h>

#include <mutex>

namespace alsa {
namespace {

// ALSA reports every failure on standard error unless told otherwise; on a
// machine without sound that would scribble over the game's screen.
void ignoreError(const char*, int, const char*, int, const char*, ...) {}

template <typename Function>
bool find(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

struct Loaded {
  void* handle = nullptr;
  Library calls{};
  void (*freeConfiguration)() = nullptr;  // snd_config_update_free_global
  int threadsBefore = 0;
};

std::mutex loading;  // guards `loaded`
Loaded loaded;

int threadsNow() {
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) return -1;
  int count = 0;
  while (const dirent* entry = readdir(tasks))
    if (entry->d_name[0] != '.') ++count;
  closedir(tasks);
  return count;
}

bool load() {
  void* handle = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return false;
  Library& calls = loaded.calls;
  bool complete =
      find(handle, "snd_pcm_open", calls.pcmOpen) && find(handle, "snd_pcm_set_params", calls.pcmSetParams) &&
      find(handle, "snd_pcm_get_params", calls.pcmGetParams) &&
      find(handle, "snd_pcm_writei", calls.pcmWritei) && find(handle, "snd_pcm_recover", calls.pcmRecover) &&
      find(handle, "snd_pcm_prepare", calls.pcmPrepare) && find(handle, "snd_pcm_drop", calls.pcmDrop) &&
      find(handle, "snd_pcm_close", calls.pcmClose) &&
      find(handle, "snd_lib_error_set_handler", calls.setErrorHandler) &&
      find(handle, "snd_config_update_free_global", loaded.freeConfiguration);
  if (!complete) {
    // The table may be partly filled here, but the handle is still null, so library() does not
    // hand it out.
    dlclose(handle);
    return false;
  }
  calls.setErrorHandler(&ignoreError);
  loaded.handle = handle;
  loaded.threadsBefore = threadsNow();
  return true;
}

}  // namespace

const Library* library() {
  std::lock_guard lock(loading);
  if (loaded.handle == nullptr && !load()) return nullptr;
  return &loaded.calls;
}

void unloadLibrary() {
  std::lock_guard lock(loading);
  if (loaded.handle == nullptr) return;
  const int threads = threadsNow();
  // An unknown count keeps the library loaded. If the count at load time failed, threadsBefore is
  // -1, and any real count exceeds it.
  if (threads < 0 || threads > loaded.threadsBefore) return;
  // This call runs code inside the library, so it must come before dlclose.
  loaded.freeConfiguration();
  dlclose(loaded.handle);
  loaded = Loaded{};
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace alsa
