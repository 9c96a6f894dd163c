#!/bin/sh
# Validates the desktop entry and the AppStream metainfo with the tools of
# desktop-file-utils and appstream; skipped (77) when neither is installed.
# Usage: desktop_files.sh SOURCE_FOLDER
set -eu
data="$1/data"
ran=no
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$data/headliner.desktop"
  ran=yes
fi
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net "$data/org.headliner.Headliner.metainfo.xml"
  ran=yes
fi
[ "$ran" = yes ] || { echo "desktop-file-validate and appstreamcli are not installed"; exit 77; }
