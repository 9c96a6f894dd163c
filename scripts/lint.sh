#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs clang-tidy-16 with the bug-finding checks of .clang-tidy over every
# source file of ours in build/compile_commands.json (moc output left out),
# installing clang-tidy-16 first when it is missing; Debian 12's clang-tidy
# 14 cannot parse the model's headers. Any finding fails it. Not part of the
# test command: it takes long on two cores.
#
#   sh scripts/lint.sh [REGEX...]   only the files whose path matches
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh clang-tidy-16
# The sources include moc output, which only a build makes.
sh scripts/build.sh
[ "$#" -gt 0 ] || set -- "^$(pwd)/(src|tests|bench)/"
run-clang-tidy-16 -p build -quiet -j "$(nproc)" "$@"
