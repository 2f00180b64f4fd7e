/*
 * Reads the locale in force, so setlocale must have run before.
 */
#include "hosts/terminal/host_environment.h"

#include <langinfo.h>

#include <string_view>

bool localeIsUtf8() {
  const std::string_view codeset = nl_langinfo(CODESET);
  return codeset == "UTF-8" || codeset == "utf8";
}
