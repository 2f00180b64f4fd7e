# Writes the site's service worker: the template with the list of the site's
# files (every file in SITE but the worker) and a version that is a hash of
# their names and contents, so that any change to the site makes a new
# worker and no rebuild of the same site does.
#
#   cmake -DSITE=dir -DTEMPLATE=service-worker.js -P stamp_service_worker.cmake
#
# The worker goes to SITE/service-worker.js.
file(GLOB_RECURSE site_files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM site_files service-worker.js)
list(SORT site_files)
set(fingerprint "")
set(SITE_FILES "[\"./\"")
foreach(file IN LISTS site_files)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND fingerprint "${file} ${hash}\n")
  string(APPEND SITE_FILES ", \"${file}\"")
endforeach()
string(APPEND SITE_FILES "]")
string(SHA256 SITE_VERSION "${fingerprint}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
