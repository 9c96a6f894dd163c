#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Whole-process comparison: `headliner-news channel --json` against
# `xmllint --noout` on the same generated feed, median wall time of 5
# alternating runs each, and the program's peak memory (GNU time) beside the
# file size and the program's floor (the same command on a one-item feed).
#
#   bench/channel_vs_xmllint.sh [build/bin/headliner-news] [items...]
#
# Items default to 10000, then 9000 18000 36000 (1x, 2x and 4x: four times
# 10,000 would pass the 16 MiB the program reads from a file), for RSS 2.0,
# RSS 1.0 and Atom 1.0 (entries with an xhtml content and an enclosure).
set -euo pipefail
program=${1:-build/bin/headliner-news}
shift || true
sizes=("${@:-10000 9000 18000 36000}")
sizes=(${sizes[@]})
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

feed() {  # feed rss20|rss10|atom ITEMS FILE
    python3 - "$@" <<'PY'
import sys
kind, items, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
text = ("says something at moderate length, as stories do, and then a little more, because a "
        "summary of a real story often runs to a few lines of text.")
parts = []
if kind == "rss20":
    parts.append('<?xml version="1.0"?>\n<rss version="2.0"><channel><title>Bench</title>'
                 '<link>http://bench.example/</link><description>Generated</description>'
                 '<lastBuildDate>Tue, 30 May 2006 10:00:00 GMT</lastBuildDate>\n')
    for i in range(1, items + 1):
        parts.append('<item><title>Headline number %d about the day</title><link>http://bench.example/%d</link>'
                     '<description>&lt;p&gt;Story %d %s&lt;/p&gt;</description>'
                     '<pubDate>Tue, 30 May 2006 10:00:00 GMT</pubDate><guid>http://bench.example/%d</guid>'
                     '<category>news</category></item>\n' % (i, i, i, text, i))
    parts.append('</channel></rss>\n')
elif kind == "atom":
    parts.append('<?xml version="1.0"?>\n<feed xmlns="http://www.w3.org/2005/Atom" xml:base="http://bench.example/">'
                 '<title>Bench</title><link href="/"/><subtitle>Generated</subtitle>'
                 '<updated>2006-05-30T10:00:00Z</updated><id>urn:bench</id>\n')
    for i in range(1, items + 1):
        parts.append('<entry><title>Headline number %d about the day</title><link href="%d"/>'
                     '<id>urn:bench:%d</id><updated>2006-05-30T10:00:00Z</updated>'
                     '<link rel="enclosure" type="audio/mpeg" length="1234" href="audio/%d.mp3"/>'
                     '<content type="xhtml"><div xmlns="http://www.w3.org/1999/xhtml"><p>Story %d %s</p></div>'
                     '</content></entry>\n' % (i, i, i, i, i, text))
    parts.append('</feed>\n')
else:
    parts.append('<?xml version="1.0"?>\n<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#" '
                 'xmlns="http://purl.org/rss/1.0/" xmlns:dc="http://purl.org/dc/elements/1.1/">'
                 '<channel rdf:about="http://bench.example/rss"><title>Bench</title>'
                 '<link>http://bench.example/</link><description>Generated</description>'
                 '<dc:date>2006-05-30T10:00:00Z</dc:date><items><rdf:Seq>')
    parts += ['<rdf:li rdf:resource="http://bench.example/%d"/>' % i for i in range(1, items + 1)]
    parts.append('</rdf:Seq></items></channel>\n')
    for i in range(1, items + 1):
        parts.append('<item rdf:about="http://bench.example/%d"><title>Headline number %d about the day</title>'
                     '<link>http://bench.example/%d</link><description>Story %d %s</description>'
                     '<dc:date>2006-05-30T10:00:00Z</dc:date><dc:subject>news</dc:subject></item>\n'
                     % (i, i, i, i, text))
    parts.append('</rdf:RDF>\n')
open(out, "w").write("".join(parts))
PY
}

milliseconds() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

median() { printf '%s\n' "$@" | sort -n | sed -n "$(((${#@} + 1) / 2))p"; }

peakKb() { /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null && cat "$work/peak"; }

feed rss20 1 "$work/one.xml"
echo "program floor: $(peakKb "$program" channel --json "$work/one.xml") KB"
for kind in rss20 rss10 atom; do
    for items in "${sizes[@]}"; do
        file="$work/$kind-$items.xml"
        feed "$kind" "$items" "$file"
        xs=() ps=()
        for _ in 1 2 3 4 5; do
            xs+=("$(milliseconds xmllint --noout "$file")")
            ps+=("$(milliseconds "$program" channel --json "$file")")
        done
        x=$(median "${xs[@]}") p=$(median "${ps[@]}")
        printf '%s %6d items %6d KB: xmllint %4d ms, channel --json %4d ms, ratio %s, peak %d KB\n' \
            "$kind" "$items" $(($(stat -c %s "$file") / 1024)) "$x" "$p" \
            "$(awk -v p="$p" -v x="$x" 'BEGIN { printf "%.2f", p / x }')" "$(peakKb "$program" channel --json "$file")"
    done
done
