#!/bin/sh
# Installs what is missing, configures once and builds. Used by run.sh and test.sh.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build --parallel "$(nproc)"
