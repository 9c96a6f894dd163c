#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Headliner (installing missing packages first) and starts it.
# Started with sudo, it builds as root but starts the program as the user who
# called sudo, in that user's home and on that user's display: news and
# settings are the user's, and the web engine keeps its sandbox, which it
# cannot have as root.
set -eu
cd "$(dirname "$0")/.."
sh scripts/build.sh
if [ "$(id -u)" = 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  home=$(getent passwd "$SUDO_USER" | cut -d: -f6)
  runtime=/run/user/$(id -u "$SUDO_USER")
  [ -d "$runtime" ] || runtime=
  exec runuser -u "$SUDO_USER" -- env \
    -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR \
    HOME="$home" USER="$SUDO_USER" LOGNAME="$SUDO_USER" \
    ${runtime:+"XDG_RUNTIME_DIR=$runtime"} \
    ${DISPLAY:+"DISPLAY=$DISPLAY"} ${XAUTHORITY:+"XAUTHORITY=$XAUTHORITY"} \
    ${WAYLAND_DISPLAY:+"WAYLAND_DISPLAY=$WAYLAND_DISPLAY"} \
    build/bin/headliner "$@"
fi
exec build/bin/headliner "$@"
