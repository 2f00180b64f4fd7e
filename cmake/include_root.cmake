# Every library of the game sees only the headers of its own folder and of
# the libraries it links. Its include root is a folder of the build tree that
# holds one link, to the library's own folder, so `#include "words/passage.h"`
# compiles only in a library that links `words`: the links hold the layers.
#
# moonrattle_include_root(target folder): `folder` relative to the top of the
# sources, e.g. console or hosts/terminal.
function(moonrattle_include_root target folder)
  set(root ${CMAKE_BINARY_DIR}/include_roots/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
