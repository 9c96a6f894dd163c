# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What `cmake --install` and the package put where: the programs in
# libexec/headliner, their shared files in share/headliner, the commands on
# bin/, the desktop entry, icons and metainfo under share/, and the manual
# pages and copyright. Everything lands in install_manifest.txt, so the
# `uninstall` target can take it all away again.

set(HEADLINER_SCREENSHOTS_URL ""
    CACHE STRING "Web folder that holds newsbar.png and reader.png for software centres; empty: none listed")

install(TARGETS headliner headliner-news RUNTIME DESTINATION ${HEADLINER_INSTALL_FOLDER})
install(DIRECTORY xsl templates DESTINATION ${HEADLINER_SHARED_FOLDER} PATTERN .keep EXCLUDE)
install(PROGRAMS batch/regsvr.bat batch/run.bat DESTINATION ${HEADLINER_SHARED_FOLDER})

# The commands are relative links made here and installed as links, so the
# tree can move and the manifest lists them.
file(RELATIVE_PATH commands_to_programs
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/headliner)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/commands)
foreach(program headliner headliner-news)
  file(CREATE_LINK ${commands_to_programs}/${program} ${CMAKE_BINARY_DIR}/commands/${program} SYMBOLIC)
  install(FILES ${CMAKE_BINARY_DIR}/commands/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

# The menu entry runs the command by its installed path: a fresh account's
# session may not have the prefix's bin/ on its search path. The prefix is
# known only when installing (`cmake --install --prefix`, the package's /usr).
set(desktop_entry org.headliner.Headliner.desktop)
install(CODE "
  set(HEADLINER_COMMAND \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/headliner\")
  if(CPACK_PACKAGING_INSTALL_PREFIX)
    set(HEADLINER_COMMAND \"\${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/headliner\")
  endif()
  configure_file(${CMAKE_SOURCE_DIR}/data/${desktop_entry}.in
                 ${CMAKE_BINARY_DIR}/installed/${desktop_entry} @ONLY)
  file(INSTALL ${CMAKE_BINARY_DIR}/installed/${desktop_entry}
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")")

set(HEADLINER_METAINFO_LINKS "")
if(HEADLINER_HOME_URL)
  string(APPEND HEADLINER_METAINFO_LINKS "  <url type=\"homepage\">${HEADLINER_HOME_URL}</url>\n")
endif()
if(HEADLINER_SCREENSHOTS_URL)
  string(APPEND HEADLINER_METAINFO_LINKS
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>The news bar</caption>\n"
    "      <image>${HEADLINER_SCREENSHOTS_URL}/newsbar.png</image>\n"
    "    </screenshot>\n"
    "    <screenshot>\n"
    "      <caption>The reader with its news tree</caption>\n"
    "      <image>${HEADLINER_SCREENSHOTS_URL}/reader.png</image>\n"
    "    </screenshot>\n"
    "  </screenshots>\n")
endif()
configure_file(data/org.headliner.Headliner.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/installed/org.headliner.Headliner.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/installed/org.headliner.Headliner.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/headliner.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY data/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The manual pages, compressed as man and Debian expect them.
foreach(page headliner.1 headliner-news.1)
  execute_process(COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/docs/man/${page}
                  OUTPUT_FILE ${CMAKE_BINARY_DIR}/installed/${page}.gz COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/man/${page})
  install(FILES ${CMAKE_BINARY_DIR}/installed/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
# The copyright and the changelog, compressed as Debian keeps them.
execute_process(COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/data/changelog
                OUTPUT_FILE ${CMAKE_BINARY_DIR}/installed/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/changelog)
install(FILES data/copyright ${CMAKE_BINARY_DIR}/installed/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/headliner)

# Takes away every file the last install into this build's prefix wrote.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -D MANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -P ${CMAKE_SOURCE_DIR}/cmake/Uninstall.cmake
  COMMENT "Removing the files listed in install_manifest.txt")
