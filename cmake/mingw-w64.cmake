# Cross-building moonrattle.exe for 64-bit Windows with Debian's mingw-w64,
# the posix thread model (std::thread and std::mutex need it). Linked
# statically, so the .exe needs no DLL beside it. Test programs built with it
# run under wine (Debian's wine64), which CTest starts for each of them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# A release .exe goes out without its symbols (2.6 MB with them, 1.1 without).
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

# wine in a prefix of the build tree's own (made at configure time by
# cmake/wine.cmake), with its debugging chatter off.
set(MOONRATTLE_WINE /usr/lib/wine/wine64 CACHE FILEPATH "wine, to run the Windows test programs")
set(MOONRATTLE_WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix CACHE PATH "The wine prefix the tests run in")
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_COMMAND} -E env WINEPREFIX=${MOONRATTLE_WINEPREFIX} WINEDEBUG=-all ${MOONRATTLE_WINE})
