#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, configures once and builds. Used by run.sh and
# test.sh. CMake options given as arguments (-DNAME=VALUE) apply to a new
# build folder and are set in one already configured when its cache holds
# another value.
#
#   sh scripts/build.sh [-DNAME=VALUE...]
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
sh scripts/configure.sh build "$@"
for option in "$@"; do
  setting="${option#-D}"
  if ! grep -q "^${setting%%=*}:[A-Z]*=${setting#*=}\$" build/CMakeCache.txt; then
    cmake -S . -B build "$@" >/dev/null
    break
  fi
done
cmake --build build --parallel "$(nproc)"
