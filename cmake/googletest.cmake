# GoogleTest for the tests. Debian's libgtest-dev is built for this machine:
# a Windows build, or one cross-built for another machine (arm64), compiles
# GoogleTest from Debian's own sources (the googletest package) instead.
# Included wherever the tests' targets need it.
if(WIN32 OR CMAKE_CROSSCOMPILING)
  if(NOT TARGET gtest)
    set(MOONRATTLE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, for a Windows or a cross build")
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${MOONRATTLE_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  endif()
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)
