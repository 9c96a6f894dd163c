#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the icon data/headliner.svg as the PNG sizes of the hicolor theme
# into data/icons/ (committed; run again after changing the SVG).
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh librsvg2-bin
for size in 16 22 24 32 48 64 128 256; do
  folder="data/icons/hicolor/${size}x${size}/apps"
  mkdir -p "$folder"
  rsvg-convert --width "$size" --height "$size" --output "$folder/headliner.png" data/headliner.svg
done
