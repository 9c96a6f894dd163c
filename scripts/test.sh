#!/bin/sh
# Builds Headliner (installing missing packages first) and runs every test, headless.
set -eu
cd "$(dirname "$0")/.."
sh scripts/build.sh
export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_DISABLE_SANDBOX=1
cd build
ctest --output-on-failure --parallel "$(nproc)" "$@"
