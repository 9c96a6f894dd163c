#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a temporary prefix and runs the uninstall target:
# every file and link the install made is gone, only empty folders stay.
# Usage: install_uninstall.sh BUILD_FOLDER
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
[ -L "$prefix/bin/headliner" ] || { echo "nothing installed" >&2; exit 1; }
grep -qx "$prefix/bin/headliner-news" "$build/install_manifest.txt" ||
  { echo "the manifest does not list the commands on bin/" >&2; exit 1; }
cmake --build "$build" --target uninstall >/dev/null
left=$(find "$prefix" ! -type d)
[ -z "$left" ] || { echo "left after uninstall:" >&2; echo "$left" >&2; exit 1; }
echo "install and uninstall: ok"
