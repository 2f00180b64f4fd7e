# The second Debian package, moonrattle-server: the game over ssh, on a port
# and an sshd of its own (packaging/ssh/). Its files are the component
# "server", left out of a plain `cmake --install`, which installs the game
# alone; the game's own files are CMake's default component.
set(server_dir ${CMAKE_CURRENT_LIST_DIR})
set(server_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/moonrattle-server)
install(FILES ${server_dir}/sshd_config ${server_dir}/banner ${server_dir}/session.conf
        DESTINATION /etc/moonrattle-server COMPONENT server EXCLUDE_FROM_ALL)
install(DIRECTORY DESTINATION /etc/moonrattle-server/sshd_config.d COMPONENT server EXCLUDE_FROM_ALL)
install(PROGRAMS ${server_dir}/play-session
        DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/moonrattle-server COMPONENT server EXCLUDE_FROM_ALL)
install(FILES ${server_dir}/moonrattle-server.service
        DESTINATION /lib/systemd/system COMPONENT server EXCLUDE_FROM_ALL)
# The play account's home: empty, and not its to write.
install(DIRECTORY DESTINATION /var/lib/moonrattle-server COMPONENT server EXCLUDE_FROM_ALL)
install(FILES ${server_dir}/README.server ${CMAKE_CURRENT_LIST_DIR}/../copyright
              ${CMAKE_CURRENT_BINARY_DIR}/compressed/changelog.gz
        DESTINATION ${server_doc_dir} COMPONENT server EXCLUDE_FROM_ALL)
install(FILES ${server_dir}/haproxy.cfg ${server_dir}/balanced.conf
        DESTINATION ${server_doc_dir}/examples COMPONENT server EXCLUDE_FROM_ALL)

# What dpkg keeps of a local change on upgrade, and the maintainer scripts
# (the account, the host key, the service).
set(server_conffiles ${CMAKE_CURRENT_BINARY_DIR}/server/conffiles)
file(WRITE ${server_conffiles}
     "/etc/moonrattle-server/sshd_config\n/etc/moonrattle-server/banner\n/etc/moonrattle-server/session.conf\n")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified server)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME moonrattle)
set(CPACK_DEBIAN_SERVER_PACKAGE_NAME moonrattle-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION games)
set(CPACK_DEBIAN_SERVER_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_SERVER_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS
    "moonrattle (= ${PROJECT_VERSION}), openssh-server (>= 1:9.2), adduser, passwd")
set(CPACK_DEBIAN_SERVER_PACKAGE_RECOMMENDS ncurses-term)
set(CPACK_DEBIAN_SERVER_PACKAGE_SUGGESTS haproxy)
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA
    ${server_conffiles} ${server_dir}/postinst ${server_dir}/prerm ${server_dir}/postrm)
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPackDeb puts the one CPACK_PACKAGE_DESCRIPTION_SUMMARY above every
# package's description unless it is CPack's default: so each package's
# description begins with its own summary, and the shared one is left to the
# default (CPack.cmake's CPACK_DEFAULT_PACKAGE_DESCRIPTION_SUMMARY).
set(CPACK_DEBIAN_UNSPECIFIED_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
string(CONCAT CPACK_DEBIAN_SERVER_DESCRIPTION
       "text adventure over ssh: the game's own OpenSSH server\n"
       "Players type `ssh -p 2222 play@host` and get a game of their own, with\n"
       "nothing to install: an sshd of its own (its own configuration, host key,\n"
       "port and systemd unit; the machine's sshd is left alone) lets a\n"
       "password-less play account do nothing but play, each session under\n"
       "limits of memory, CPU, files and time, all sessions together under the\n"
       "service's cgroup. A recipe for HAProxy spreads players over machines.")
