#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures build folder FOLDER once (Ninja, RelWithDebInfo, ccache when
# present), passing any further options to CMake. Used by build.sh, fuzz.sh
# and sanitize.sh; a folder already configured is left as it is.
#
#   sh scripts/configure.sh FOLDER [CMAKE_OPTION...]
set -eu
cd "$(dirname "$0")/.."
folder="$1"
shift
[ -f "$folder/CMakeCache.txt" ] && exit 0
launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $launcher "$@"
