# For a Windows build whose test programs run under wine: the build tree's
# wine prefix, made once, and a persistent wineserver, so that each test does
# not pay wine's start-up. Included when the emulator is wine.
get_filename_component(wine_dir ${MOONRATTLE_WINE} DIRECTORY)
find_program(MOONRATTLE_WINESERVER NAMES wineserver wineserver64 HINTS ${wine_dir} REQUIRED)
set(wine_environment WINEPREFIX=${MOONRATTLE_WINEPREFIX} WINEDEBUG=-all)

if(NOT EXISTS ${MOONRATTLE_WINEPREFIX}/system.reg)
  message(STATUS "Making the wine prefix ${MOONRATTLE_WINEPREFIX}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${wine_environment} ${MOONRATTLE_WINE} wineboot --init
                  OUTPUT_QUIET ERROR_QUIET)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${wine_environment} ${MOONRATTLE_WINESERVER} --wait)
endif()
# The server stays until `wineserver -k` (.ci/run ends it); its own output
# goes nowhere, so that it holds no pipe of the caller's open.
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${wine_environment} sh -c "\"$0\" -p </dev/null >/dev/null 2>&1"
                        ${MOONRATTLE_WINESERVER}
                RESULT_VARIABLE server_started)  # not 0 when one runs already
