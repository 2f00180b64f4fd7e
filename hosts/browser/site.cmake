# The site: the page, its scripts and style, its manifest and icons, the font
# cut down to code page 437, the game (moonrattle.js and moonrattle.wasm,
# copied from app/), and last the service worker that keeps all of them for
# offline play. Everything lands in ${MOONRATTLE_SITE_DIR}, ready to copy to
# any static web host.
set(MOONRATTLE_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE INTERNAL "Where the web build puts the site")

set(site_sources index.html moonrattle.css page.js screen.js speaker.js manifest.webmanifest)
set(site_outputs)
foreach(file IN LISTS site_sources)
  add_custom_command(
    OUTPUT ${MOONRATTLE_SITE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/site/${file} ${MOONRATTLE_SITE_DIR}/${file}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/site/${file}
    VERBATIM)
  list(APPEND site_outputs ${MOONRATTLE_SITE_DIR}/${file})
endforeach()

# DejaVu Sans Mono (Debian's fonts-dejavu-core) holds every glyph of the code
# page, its box-drawing lines span the whole line height, and cut down to
# those glyphs it weighs about 12 KB.
set(MOONRATTLE_MONO_FONT /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
    CACHE FILEPATH "The monospace font the page's glyphs are cut from")
set(MOONRATTLE_FONT_LICENCE /usr/share/doc/fonts-dejavu-core/copyright
    CACHE FILEPATH "The font's licence, shipped beside it")
find_program(MOONRATTLE_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT MOONRATTLE_FONT_PYTHON)
  find_program(MOONRATTLE_FONT_PYTHON python3 REQUIRED)
endif()
execute_process(COMMAND ${MOONRATTLE_FONT_PYTHON} -c "import fontTools.subset, brotli"
                RESULT_VARIABLE font_tools_missing OUTPUT_QUIET ERROR_QUIET)
if(font_tools_missing OR NOT EXISTS ${MOONRATTLE_MONO_FONT})
  message(FATAL_ERROR "The web build needs fonts-dejavu-core, python3-fonttools and python3-brotli: "
                      "tools/install-deps --web installs them")
endif()
add_custom_command(
  OUTPUT ${MOONRATTLE_SITE_DIR}/fonts/moonrattle-mono.woff2
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MOONRATTLE_SITE_DIR}/fonts
  COMMAND ${MOONRATTLE_FONT_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/subset_font.py
          ${PROJECT_SOURCE_DIR}/hosts/shared/cp437/cp437.cpp ${MOONRATTLE_MONO_FONT}
          ${MOONRATTLE_SITE_DIR}/fonts/moonrattle-mono.woff2
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/subset_font.py ${PROJECT_SOURCE_DIR}/hosts/shared/cp437/cp437.cpp
          ${MOONRATTLE_MONO_FONT}
  VERBATIM)
add_custom_command(
  OUTPUT ${MOONRATTLE_SITE_DIR}/fonts/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${MOONRATTLE_FONT_LICENCE} ${MOONRATTLE_SITE_DIR}/fonts/LICENSE.txt
  DEPENDS ${MOONRATTLE_FONT_LICENCE}
  VERBATIM)
list(APPEND site_outputs ${MOONRATTLE_SITE_DIR}/fonts/moonrattle-mono.woff2 ${MOONRATTLE_SITE_DIR}/fonts/LICENSE.txt)

# The program, as app/ builds it.
add_custom_command(
  OUTPUT ${MOONRATTLE_SITE_DIR}/moonrattle.js ${MOONRATTLE_SITE_DIR}/moonrattle.wasm
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:moonrattle>/moonrattle.js
          $<TARGET_FILE_DIR:moonrattle>/moonrattle.wasm ${MOONRATTLE_SITE_DIR}
  DEPENDS moonrattle
  VERBATIM)
list(APPEND site_outputs ${MOONRATTLE_SITE_DIR}/moonrattle.js ${MOONRATTLE_SITE_DIR}/moonrattle.wasm)

# The icons for the home screen, the browser's tab and the manifest, drawn
# by the game's icon script: "maskable" fills the whole square, for a phone's
# launcher (and Apple's, at 180 pixels) to cut to its own shape.
set(make_icon ${PROJECT_SOURCE_DIR}/hosts/shared/icon/make_icon.py)
foreach(icon "png;192;moonrattle-192" "png;512;moonrattle-512" "maskable;512;moonrattle-maskable-512"
             "maskable;180;moonrattle-touch-180")
  list(GET icon 0 kind)
  list(GET icon 1 size)
  list(GET icon 2 name)
  add_custom_command(
    OUTPUT ${MOONRATTLE_SITE_DIR}/icons/${name}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MOONRATTLE_SITE_DIR}/icons
    COMMAND ${MOONRATTLE_FONT_PYTHON} ${make_icon} ${kind} ${size} ${MOONRATTLE_SITE_DIR}/icons/${name}.png
    DEPENDS ${make_icon}
    VERBATIM)
  list(APPEND site_outputs ${MOONRATTLE_SITE_DIR}/icons/${name}.png)
endforeach()

# The service worker, stamped with the list of every file above and a hash
# of their contents (stamp_service_worker.cmake): rewritten whenever one of
# them changes.
add_custom_command(
  OUTPUT ${MOONRATTLE_SITE_DIR}/service-worker.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${MOONRATTLE_SITE_DIR}
          -DTEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/site/service-worker.js
          -P ${CMAKE_CURRENT_SOURCE_DIR}/stamp_service_worker.cmake
  DEPENDS ${site_outputs} ${CMAKE_CURRENT_SOURCE_DIR}/site/service-worker.js
          ${CMAKE_CURRENT_SOURCE_DIR}/stamp_service_worker.cmake
  VERBATIM)
list(APPEND site_outputs ${MOONRATTLE_SITE_DIR}/service-worker.js)

add_custom_target(browser_site ALL DEPENDS ${site_outputs})
