# Run by CPack once it has made the zip (CPACK_POST_BUILD_SCRIPTS). CPack
# takes each file's times from the disk, and the zip keeps the times a file
# was last changed and looked at, which differ from one package to the next:
# Debian's strip-nondeterminism gives every entry the one time in
# CPACK_MOONRATTLE_TIME and keeps nothing else of them, so that two packages
# of one commit are the same bytes.
find_program(STRIP_NONDETERMINISM strip-nondeterminism)
if(NOT STRIP_NONDETERMINISM)
  message(FATAL_ERROR "strip-nondeterminism not found (tools/install-deps --windows installs it)")
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND ${STRIP_NONDETERMINISM} --type zip --timestamp ${CPACK_MOONRATTLE_TIME} ${package}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
