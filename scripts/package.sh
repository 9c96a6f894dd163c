#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package headliner_<version>_amd64.deb from a Release build
# in build-release/ with CPack, and runs lintian on it.
#
#   sh scripts/package.sh           # build-release/headliner_<version>_amd64.deb
#   sh scripts/package.sh --check   # then install it into a fresh Debian 12
#                                   # tree, run it, purge it, list what is left
#
# --check needs root (or sudo) and a few minutes: it makes the tree with
# debootstrap from the Debian mirror apt uses here.
set -eu
cd "$(dirname "$0")/.."

if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi

# What packaging needs beyond the build: dpkg-shlibdeps finds the
# dependencies, lintian checks the result.
sh scripts/install-deps.sh dpkg-dev lintian

sh scripts/configure.sh build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build-release --parallel "$(nproc)" --target headliner headliner-news
(cd build-release && cpack -G DEB)
deb=$(ls build-release/headliner_*_amd64.deb)
echo "package: $deb"
# Errors fail the script; the warnings kept are listed by name.
lintian --fail-on error "$deb"

[ "${1:-}" = "--check" ] || exit 0
exec $as_root sh scripts/package-check.sh "$deb"
