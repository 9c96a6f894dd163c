#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Whole-process comparison: `headliner-news fetch --cache FILE` against
# `newsboat -x reload` (6 reload threads) on the same feeds, served by a
# loopback server that answers each one after a delay. Median wall time of
# 3 alternating runs each, both starting from an empty cache every time.
#
#   bench/newsboat_compare.sh [build/bin/headliner-news] [feeds] [items] [delay_ms] [servers]
#
# Defaults: 100 feeds of 100 items, each answered after 50 ms, dealt round
# 10 servers (ports of 127.0.0.1), as a real list mixes a few sites.
# Skips itself (exit 0) when newsboat is not installed.
set -euo pipefail
program=${1:-build/bin/headliner-news}
feeds=${2:-100}
items=${3:-100}
delay=${4:-50}
servers=${5:-10}
if ! command -v newsboat >/dev/null; then
    echo "newsboat is not installed: comparison skipped"
    exit 0
fi
work=$(mktemp -d)
serverPid=
cleanup() {
    if [ -n "$serverPid" ]; then kill "$serverPid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# Serves /feedN.xml (N from 1) on `servers` ports, each answer after the
# delay, and writes the feed addresses to $work/urls once it listens.
python3 - "$feeds" "$items" "$delay" "$servers" "$work/urls" <<'PY' &
import http.server, socketserver, sys, threading, time
feeds, items, delay, servers, urls = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]

def feed(n):
    parts = ['<?xml version="1.0"?>\n<rss version="2.0"><channel><title>Feed %d</title>'
             '<link>http://bench.example/%d/</link><description>Generated</description>\n' % (n, n)]
    for i in range(1, items + 1):
        parts.append('<item><title>Headline %d of feed %d</title><link>http://bench.example/%d/%d</link>'
                     '<description>Story %d, told at a little length as summaries are.</description>'
                     '<pubDate>Tue, 30 May 2006 10:00:00 GMT</pubDate><guid>http://bench.example/%d/%d</guid>'
                     '</item>\n' % (i, n, n, i, i, n, i))
    parts.append('</channel></rss>\n')
    return "".join(parts).encode()

bodies = {"/feed%d.xml" % n: feed(n) for n in range(1, feeds + 1)}

class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    def do_GET(self):
        body = bodies.get(self.path)
        time.sleep(delay / 1000.0)
        if body is None:
            self.send_response(404); self.send_header("Content-Length", "0"); self.end_headers(); return
        self.send_response(200)
        self.send_header("Content-Type", "application/rss+xml")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def log_message(self, *args):
        pass

class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    request_queue_size = 128

ports = []
for _ in range(servers):
    server = Server(("127.0.0.1", 0), Handler)
    ports.append(server.server_address[1])
    threading.Thread(target=server.serve_forever, daemon=True).start()
with open(urls + ".part", "w") as out:
    for n in range(1, feeds + 1):
        out.write("http://127.0.0.1:%d/feed%d.xml\n" % (ports[n % servers], n))
import os
os.rename(urls + ".part", urls)
threading.Event().wait()
PY
serverPid=$!
for _ in $(seq 100); do [ -f "$work/urls" ] && break; sleep 0.1; done
[ -f "$work/urls" ] || { echo "the loopback server did not start" >&2; exit 1; }
mapfile -t locations <"$work/urls"

mkdir -p "$work/home"
printf 'reload-threads 6\n' >"$work/config"

milliseconds() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

median() { printf '%s\n' "$@" | sort -n | sed -n "$(((${#@} + 1) / 2))p"; }

ours() {
    rm -f "$work/day.xml"
    "$program" fetch --cache "$work/day.xml" "${locations[@]}"
}

theirs() {
    rm -f "$work/cache.db" "$work/cache.db.lock"
    HOME="$work/home" newsboat -x reload -C "$work/config" -u "$work/urls" -c "$work/cache.db"
}

ours >/dev/null 2>&1 || { echo "headliner-news fetch failed" >&2; exit 1; }
os=() ts=()
for _ in 1 2 3; do
    os+=("$(milliseconds ours)")
    ts+=("$(milliseconds theirs)")
done
o=$(median "${os[@]}") t=$(median "${ts[@]}")
printf '%d feeds x %d items, %d ms each, on %d servers: newsboat %d ms, headliner-news fetch %d ms: %s times faster\n' \
    "$feeds" "$items" "$delay" "$servers" "$t" "$o" "$(awk -v o="$o" -v t="$t" 'BEGIN { printf "%.1f", t / o }')"
