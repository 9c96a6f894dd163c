# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Removes the files listed in MANIFEST (install_manifest.txt), links
# included; the folders they leave empty stay.
#   cmake -D MANIFEST=build/install_manifest.txt -P cmake/Uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing installed from this build: ${MANIFEST} is missing")
endif()
file(STRINGS "${MANIFEST}" installed)
foreach(file IN LISTS installed)
  set(path "$ENV{DESTDIR}${file}")
  if(IS_SYMLINK "${path}" OR EXISTS "${path}")
    message(STATUS "Removing: ${path}")
    file(REMOVE "${path}")
  endif()
endforeach()
