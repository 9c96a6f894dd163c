# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package that scripts/package.sh makes with `cpack -G DEB` from a
# Release build: what cmake --install puts under /usr, with the dependencies
# dpkg-shlibdeps finds from the linked libraries.

set(CPACK_PACKAGE_NAME headliner)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Headliner developers")
set(CPACK_PACKAGE_CONTACT "The Headliner developers <developers@headliner.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop feed reader with a scrolling news bar")
set(CPACK_PACKAGE_DESCRIPTION
"A small news bar scrolls the newest headlines of your feeds; the reader
window downloads the feeds you keep (web addresses or local files) in the
RSS, RDF, Atom, scriptingNews and Moreover dialects, lists their channels
and items in a tree and shows them as small pages, with the feed's markup
cut down to text, links, pictures and tables.
.
The headliner-news command reads, fetches and lists feeds on the command
line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

set(CPACK_GENERATOR DEB)
include(CPack)
