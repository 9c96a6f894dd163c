#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The news bar as a whole program: the share of one core that `headliner`
# uses while its strip scrolls, read from /proc/PID/stat (user + system
# time) over a window of real time after the bar has settled. The program
# runs from a copy of its folder holding a ticker file of STORIES headlines
# and the first-start marker, under a virtual X server; the script skips
# itself (exit 0) when Xvfb is not installed.
#
#   bench/newsbar_cpu.sh [build/bin] [seconds=60] [stories=50 2000 20000]
set -euo pipefail
bin=${1:-build/bin}
seconds=${2:-60}
shift 2 || shift $# || true
stories=("${@:-50 2000 20000}")
stories=(${stories[@]})
settle=5

if ! command -v Xvfb >/dev/null || ! command -v xvfb-run >/dev/null; then
    echo "newsbar_cpu: Xvfb is not installed; skipped"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$bin/headliner" "$bin/xsl" "$bin/templates" "$work/"
mkdir -p "$work/xml"
touch "$work/runms.dat"
ticks=$(getconf CLK_TCK)

cpu_ticks() {  # utime + stime of PID, in clock ticks
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

for count in "${stories[@]}"; do
    python3 - "$count" "$work/xml/ticker.dat" <<'PY'
import sys
count, out = int(sys.argv[1]), sys.argv[2]
with open(out, "w") as f:
    for i in range(1, count + 1):
        f.write("STORY %d\nHEADLINE Headline number %d about the events of the day\n"
                "URL http://news.example/story/%d\n" % (i, i, i))
PY
    xvfb-run -a -s "-screen 0 1280x1024x24" env -u QT_QPA_PLATFORM HOME="$work" XDG_DATA_HOME="$work/data" \
        "$work/headliner" >/dev/null 2>&1 &
    runner=$!
    pid=""
    for _ in $(seq 50); do
        pid=$(pgrep -n -f "^$work/headliner" || true)
        [ -n "$pid" ] && break
        sleep 0.2
    done
    if [ -z "$pid" ]; then
        echo "newsbar_cpu: the bar did not start" >&2
        kill "$runner" 2>/dev/null || true
        exit 1
    fi
    sleep "$settle"
    before=$(cpu_ticks "$pid")
    sleep "$seconds"
    after=$(cpu_ticks "$pid")
    kill "$pid"
    wait "$runner" 2>/dev/null || true
    awk -v s="$count" -v t=$((after - before)) -v hz="$ticks" -v w="$seconds" \
        'BEGIN { printf "stories %6d: %.2f%% of a core over %d s\n", s, 100 * t / hz / w, w }'
done
