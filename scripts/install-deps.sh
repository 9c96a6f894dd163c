#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian 12 packages Headliner needs to build and test, only the
# ones that are missing. Runs apt as root, or through sudo. Packages named as
# arguments are wanted too (scripts/fuzz.sh adds its compiler this way).
set -eu

PACKAGES="
  build-essential cmake pkg-config ninja-build ccache
  qt6-base-dev qt6-webengine-dev libgl-dev
  libxml2-dev libxslt1-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
  desktop-file-utils appstream
  dbus at-spi2-core python3-pyatspi xvfb
  $*
"

missing=""
for pkg in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $pkg"
  fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=""
else
  as_root="sudo"
fi

echo "Installing:$missing"
$as_root apt-get update -qq
DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq --no-install-recommends $missing
