#!/bin/sh
# Installs what is missing, configures once and builds. Used by run.sh and test.sh.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
sh scripts/configure.sh build
cmake --build build --parallel "$(nproc)"
