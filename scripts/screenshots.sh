#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the README's screenshots: the news bar and the reader with news in it,
# from the project's own feed fixtures, on a virtual screen (Xvfb) with the
# openbox window manager. Writes docs/newsbar.png and docs/reader.png.
# Needs: xvfb openbox xdotool imagemagick (apt-get install them first).
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)

for tool in Xvfb openbox xdotool import convert; do
  command -v "$tool" >/dev/null 2>&1 || { echo "missing $tool (apt-get install xvfb openbox xdotool imagemagick)" >&2; exit 1; }
done

# Only the two programs are needed here, not the tests.
[ -f build/CMakeCache.txt ] || sh scripts/build.sh >/dev/null
cmake --build build --target headliner headliner-news program_files >/dev/null

work=$(mktemp -d)
display=:$((90 + $$ % 100))
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A fresh install and a fresh user who keeps three of the fixture feeds and
# has started the program before (no welcome window in the way).
cmake --install build --prefix "$work/prefix" >/dev/null
mkdir -p "$work/home/.config/Headliner" "$work/home/.local/share" "$work/feeds"
for feed in rss20.xml two_channels.xml rss091.xml; do
  cp "tests/fixtures/feeds/$feed" "$work/feeds/"
done
cat > "$work/home/.config/Headliner/settings.json" <<JSON
{
  "Locations": [
    ["1", "$work/feeds/rss20.xml"], ["2", "$work/feeds/two_channels.xml"], ["3", "$work/feeds/rss091.xml"]
  ]
}
JSON
printf '\r\n' > "$work/prefix/lib/headliner/runms.dat"

# A runtime folder of its own: a Headliner of the user's already running
# would otherwise be brought forward instead.
mkdir -m 0700 "$work/run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/run"
export DISPLAY="$display" QT_QPA_PLATFORM=xcb LANG=C.UTF-8

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
sleep 1
openbox >/dev/null 2>&1 & wm=$!
sleep 1

"$work/prefix/bin/headliner" >"$work/headliner.log" 2>&1 & app=$!

window_of() { xdotool search --sync --onlyvisible --name "$1" | head -n 1; }

bar=$(window_of "^Rura Vir$")
sleep 2
# "My News Feeds" sits at the bar's lower right: 3360,1080 twips (15 to a pixel).
xdotool mousemove --window "$bar" 264 80 click 1
reader=$(window_of "^Headliner")
# Downloading three local feeds takes a moment; then the first item is chosen
# (its row lies below the find box and the first channel's row, 47 pixels into
# the tree window).
sleep 6
tree=$(window_of "^RSS News Feeds$")
xdotool mousemove --window "$tree" 80 47 click 1
# The bar reloads its own ticker file once the hint has scrolled past.
sleep 12

# The reader and its news tree beside it: the box around both windows,
# with room for openbox's title bars above them.
box() {
  for window in "$@"; do
    xdotool getwindowgeometry --shell "$window"
  done | awk -F= '
    /^X=/ { x = $2 } /^Y=/ { y = $2 } /^WIDTH=/ { w = $2 }
    /^HEIGHT=/ { h = $2
      if (n++ == 0 || x < left) left = x;  if (y < top || n == 1) top = y
      if (x + w > right) right = x + w;    if (y + h > bottom) bottom = y + h }
    END { top -= 44; left -= 2; printf "%dx%d+%d+%d", right - left + 2, bottom - top + 2, left, top }'
}
# Showing the first page gave the reader a new native window: find it again.
reader=$(window_of "^Headliner")

mkdir -p docs
import -window "$bar" docs/newsbar.png
import -window root -crop "$(box "$reader" "$tree")" +repage docs/reader.png
echo "wrote docs/newsbar.png and docs/reader.png"
