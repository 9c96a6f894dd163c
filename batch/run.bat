#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Started by the tutorial window's "Launch Video": opens the tutorial video
# in the default web browser.
TUTORIAL_VIDEO="http://ticker.headliner.invalid/tutorial/add-feeds.avi"
if command -v xdg-open >/dev/null 2>&1; then
  exec xdg-open "$TUTORIAL_VIDEO"
fi
echo "run.bat: no xdg-open to open $TUTORIAL_VIDEO" >&2
exit 1
