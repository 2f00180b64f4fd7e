/*
 * Loads libasound at run time and fills a table of its functions, all or nothing. The first call
 * of library() does the work; later ones return the same answer, so a failed load is not tried
 * again.
 */
#include "hosts/shared/sound/alsa_library.h"

#include <dlfcn.h>

namespace alsa {
namespace {

// ALSA reports every failure on standard error unless told otherwise; on a
// machine without sound that would scribble over the game's screen.
void ignoreError(const char*, int, const char*, int, const char*, ...) {}

// The cast takes the member's type on trust, so a declaration in Library must match the real
// function.
template <typename Function>
bool find(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

const Library* load() {
  void* handle = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  // Static, because callers keep a pointer to it after load returns.
  static Library loaded{};
  bool complete = find(handle, "snd_pcm_open", loaded.pcmOpen) &&
                  find(handle, "snd_pcm_set_params", loaded.pcmSetParams) &&
                  find(handle, "snd_pcm_get_params", loaded.pcmGetParams) &&
                  find(handle, "snd_pcm_writei", loaded.pcmWritei) &&
                  find(handle, "snd_pcm_recover", loaded.pcmRecover) &&
                  find(handle, "snd_pcm_prepare", loaded.pcmPrepare) &&
                  find(handle, "snd_pcm_drop", loaded.pcmDrop) &&
                  find(handle, "snd_pcm_close", loaded.pcmClose) &&
                  find(handle, "snd_lib_error_set_handler", loaded.setErrorHandler);
  if (!complete) {
    dlclose(handle);
    return nullptr;
  }
  // Set before the table is handed out, so that even a failing first pcmOpen prints nothing.
  loaded.setErrorHandler(&ignoreError);
  return &loaded;
}

}  // namespace

const Library* library() {
  static const Library* const loaded = load();  // thread-safe, once
  return loaded;
}

}  // namespace alsa
