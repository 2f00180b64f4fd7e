# moonrattle.exe's resources: a version resource (product, version,
# copyright, licence), the game's icon (drawn by hosts/shared/icon/make_icon.py,
# as the page's icons are) and an application manifest (Windows 10 and 11,
# no elevation). The build is reproducible: the linker stamps no time into
# the .exe, and the icon and the resources are made from the sources alone.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(MOONRATTLE_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
set(MOONRATTLE_VERSION_QUAD "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")

set(resources_dir ${CMAKE_CURRENT_BINARY_DIR}/resources)
set(MOONRATTLE_ICON ${resources_dir}/moonrattle.ico)
set(MOONRATTLE_MANIFEST ${resources_dir}/moonrattle.manifest)
set(icon_script ${PROJECT_SOURCE_DIR}/hosts/shared/icon/make_icon.py)
# The sizes Explorer and the taskbar ask for, at 100 % to 200 % scale.
add_custom_command(
  OUTPUT ${MOONRATTLE_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${resources_dir}
  COMMAND Python3::Interpreter ${icon_script} ico ${MOONRATTLE_ICON} 16 20 24 32 40 48 64 256
  DEPENDS ${icon_script}
  VERBATIM)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/windows/moonrattle.manifest.in ${MOONRATTLE_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/windows/moonrattle.rc.in ${resources_dir}/moonrattle.rc @ONLY)
set_source_files_properties(${resources_dir}/moonrattle.rc PROPERTIES OBJECT_DEPENDS
                                                                   "${MOONRATTLE_ICON};${MOONRATTLE_MANIFEST}")
target_sources(moonrattle PRIVATE ${resources_dir}/moonrattle.rc)
target_link_options(moonrattle PRIVATE LINKER:--no-insert-timestamp)
