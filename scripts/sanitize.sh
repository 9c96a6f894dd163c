#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the whole test suite with AddressSanitizer and UBSan (the system
# compiler) in build-asan and runs it: any memory fault, leak or undefined
# behaviour fails the test that caused it. Benchmarks are left out.
#
#   sh scripts/sanitize.sh [ctest options]
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
sh scripts/configure.sh build-asan -DHEADLINER_SANITIZE=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
cmake --build build-asan --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_DISABLE_SANDBOX=1
# The web engine's own code frees some objects through a base of another
# size (Chromium's allocator allows it); that check would only ever report it.
export ASAN_OPTIONS="detect_leaks=1:new_delete_type_mismatch=0"
export LSAN_OPTIONS="suppressions=$(pwd)/tests/sanitize/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build-asan
ctest --output-on-failure --parallel "$(nproc)" "$@"
