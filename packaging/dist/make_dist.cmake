# Makes every download into DIST_DIR, each from its own preset, then
# SHA256SUMS over them. Every time inside a download is the last commit's
# (SOURCE_DATE_EPOCH), so that two runs from one commit give the same bytes.

execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${SOURCE_DIR}
                OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
message(STATUS "dist: moonrattle ${VERSION}, every time at ${epoch} (the last commit's)")

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# A release preset built and its package made.
function(build_preset configure)
  run(${CMAKE_COMMAND} --preset ${configure})
  run(${CMAKE_COMMAND} --build --preset ${configure})
endfunction()

file(REMOVE_RECURSE ${DIST_DIR})
file(MAKE_DIRECTORY ${DIST_DIR})

# The Debian packages.
build_preset(release)
run(${CMAKE_CPACK_COMMAND} --preset package)
build_preset(release-arm64)
run(${CMAKE_CPACK_COMMAND} --preset package-arm64)
file(COPY ${SOURCE_DIR}/build/release/moonrattle_${VERSION}_amd64.deb
          ${SOURCE_DIR}/build/release-arm64/moonrattle_${VERSION}_arm64.deb DESTINATION ${DIST_DIR})

# The Linux tarballs: the game with the C++ runtime linked in, its manual,
# the README and the licence, in a folder of the tarball's name.
foreach(arch x86_64 aarch64)
  set(preset tarball)
  if(arch STREQUAL "aarch64")
    set(preset tarball-arm64)
  endif()
  build_preset(${preset})
  set(name moonrattle-${VERSION}-linux-${arch})
  set(stage ${SOURCE_DIR}/build/${preset}/stage)
  file(REMOVE_RECURSE ${stage})
  run(${CMAKE_COMMAND} --install build/${preset} --prefix ${stage}/install --strip)
  file(MAKE_DIRECTORY ${stage}/${name})
  file(COPY_FILE ${stage}/install/games/moonrattle ${stage}/${name}/moonrattle)
  file(COPY_FILE ${SOURCE_DIR}/docs/moonrattle.6 ${stage}/${name}/moonrattle.6)
  file(COPY_FILE ${SOURCE_DIR}/README.md ${stage}/${name}/README.md)
  file(COPY_FILE ${SOURCE_DIR}/LICENSE ${stage}/${name}/LICENSE)
  run(sh -c "tar --sort=name --mtime=@${epoch} --owner=0 --group=0 --numeric-owner --mode=u+rw,go=rX,go-w \
-C '${stage}' -cf - '${name}' | gzip -9n > '${DIST_DIR}/${name}.tar.gz'")
endforeach()

# The Windows zip, as its workflow makes it (its tests run in that workflow).
build_preset(windows)
run(${CMAKE_CPACK_COMMAND} --preset windows)
# Configuring the Windows build starts the wineserver that its tests keep; it
# would hold this build's output open for ever, so it is ended here.
find_program(wineserver NAMES wineserver wineserver64 HINTS /usr/lib/wine)
if(wineserver)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${SOURCE_DIR}/build/windows/wine-prefix ${wineserver} -k)
endif()
file(COPY ${SOURCE_DIR}/build/windows/moonrattle-${VERSION}-win64.zip DESTINATION ${DIST_DIR})

# The web zip: the site's files at the zip's root.
build_preset(web)
run(/usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/zip_folder.py ${SOURCE_DIR}/build/web/site
    ${DIST_DIR}/moonrattle-${VERSION}-web.zip ${epoch})

# The package managers' manifests for the Windows zip.
file(SHA256 ${DIST_DIR}/moonrattle-${VERSION}-win64.zip zip_sha256)
string(TOUPPER ${zip_sha256} ZIP_SHA256_UPPER)
set(ZIP_SHA256 ${zip_sha256})
set(ZIP_URL ${RELEASES_URL}/v${VERSION}/moonrattle-${VERSION}-win64.zip)
foreach(manifest moonrattle.scoop.json Moonrattle.Moonrattle.yaml Moonrattle.Moonrattle.installer.yaml
                 Moonrattle.Moonrattle.locale.en-US.yaml)
  configure_file(${SOURCE_DIR}/packaging/manifests/${manifest}.in ${DIST_DIR}/${manifest} @ONLY NEWLINE_STYLE UNIX)
endforeach()

# The sums, over everything above, by name.
file(GLOB downloads RELATIVE ${DIST_DIR} ${DIST_DIR}/*)
list(SORT downloads)
set(sums "")
foreach(download IN LISTS downloads)
  file(SHA256 ${DIST_DIR}/${download} sum)
  string(APPEND sums "${sum}  ${download}\n")
endforeach()
file(WRITE ${DIST_DIR}/SHA256SUMS "${sums}")
message(STATUS "dist: ${DIST_DIR}")
