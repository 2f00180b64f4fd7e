# The record-less test machine, the game driver and the checks that the
# fuzzers and the soak share. Included from both, so it guards itself.
if(NOT TARGET fuzz_support)
  set(support ${PROJECT_SOURCE_DIR}/fuzz/support)
  add_library(fuzz_support STATIC
    ${support}/game_driver.cpp
    ${support}/game_invariants.cpp
    ${support}/key_queue_host.cpp
    ${support}/line_checks.cpp)
  target_link_libraries(fuzz_support PUBLIC game scripted_host)
endif()
