#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Validates the installed desktop entry and AppStream metainfo with the tools
# of desktop-file-utils and appstream; skipped (77) when neither is installed.
# Usage: desktop_files.sh BUILD_FOLDER
set -eu
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
ran=no
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$prefix/share/applications/org.headliner.Headliner.desktop"
  ran=yes
fi
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.headliner.Headliner.metainfo.xml"
  ran=yes
fi
[ "$ran" = yes ] || { echo "desktop-file-validate and appstreamcli are not installed"; exit 77; }
