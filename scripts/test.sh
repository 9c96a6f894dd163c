#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Headliner (installing missing packages first) with warnings as
# errors and runs every test, headless, then fuzzes each input the program
# reads for a short while (scripts/fuzz.sh). HEADLINER_FUZZ_SECONDS sets the
# time per fuzz target (default 30); 0 leaves fuzzing out for a quick local
# run.
set -eu
cd "$(dirname "$0")/.."
fuzz_seconds="${HEADLINER_FUZZ_SECONDS:-30}"
sh scripts/build.sh -DHEADLINER_WERROR=ON
export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_DISABLE_SANDBOX=1
(cd build && ctest --output-on-failure --parallel "$(nproc)" "$@")
if [ "$fuzz_seconds" -gt 0 ]; then
  sh scripts/fuzz.sh "$fuzz_seconds"
fi
