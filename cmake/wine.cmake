# For a Windows build whose test programs run under wine: the build tree's
# wine prefix, made once, and a wineserver that stays, so that each test does
# not pay wine's start-up. Included when the emulator is wine.
get_filename_component(wine_dir ${MOONRATTLE_WINE} DIRECTORY)
find_program(MOONRATTLE_WINESERVER NAMES wineserver wineserver64 HINTS ${wine_dir} REQUIRED)
set(wine_environment WINEPREFIX=${MOONRATTLE_WINEPREFIX} WINEDEBUG=-all)

# wine's programs and servers output nothing that matters here, and what they
# leave running must hold no pipe of CMake's open: all of it goes nowhere.
function(run_wine_quietly)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${wine_environment} sh -c "\"$@\" </dev/null >/dev/null 2>&1"
                          sh ${ARGN})
endfunction()

if(NOT EXISTS ${MOONRATTLE_WINEPREFIX}/system.reg)
  message(STATUS "Making the wine prefix ${MOONRATTLE_WINEPREFIX}")
  run_wine_quietly(${MOONRATTLE_WINE} wineboot --init)
  # wineboot's server would stay only as long as wine's services do: it
  # makes way for a persistent one.
  run_wine_quietly(${MOONRATTLE_WINESERVER} -k)
endif()
# Persistent until `wineserver -k` (.ci/run ends it). One already running
# for the prefix is left as it is (this then fails, quietly).
run_wine_quietly(${MOONRATTLE_WINESERVER} -p)
# A new server's first program starts wine's services, which takes
# seconds: done here once rather than in the first test.
run_wine_quietly(${MOONRATTLE_WINE} cmd /c exit)

# The tests are listed when CTest starts rather than as each program is
# built: the build would start eight wine programs at once on a fresh server,
# which can take longer than a listing may.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
# After `wineserver -k` the first listing would start the server and wine's
# services too, which on a machine with every core busy takes longer than
# GoogleTest lets a listing take (5 s): CTest starts them first, unhurried.
set(wine_ready ${CMAKE_BINARY_DIR}/wine_ready.cmake)
file(WRITE ${wine_ready}
     "execute_process(COMMAND ${CMAKE_COMMAND} -E env ${wine_environment} sh -c [[\"$@\" </dev/null >/dev/null 2>&1]] sh ${MOONRATTLE_WINESERVER} -p)\n"
     "execute_process(COMMAND ${CMAKE_COMMAND} -E env ${wine_environment} sh -c [[\"$@\" </dev/null >/dev/null 2>&1]] sh ${MOONRATTLE_WINE} cmd /c exit)\n")
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${wine_ready})
