#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The manual pages render without warnings, carry the project's version, and
# name every verb and option the programs' own help names.
# Usage: man_pages.sh SOURCE_FOLDER PROGRAM_FOLDER VERSION
# Exits 77 (skipped) when man is not installed.
set -eu
source=$1
programs=$2
version=$3
command -v man >/dev/null 2>&1 || { echo "man pages: man is not installed"; exit 77; }

fail() { echo "man pages: $*" >&2; exit 1; }

for program in headliner headliner-news; do
  page="$source/docs/man/$program.1"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) ||
    fail "$page does not render"
  [ -z "$warnings" ] || fail "$page: $warnings"
  head -n 1 "$page" | grep -q "\"Headliner $version\"" || fail "$page does not say version $version"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null)
  # Options (-x, --word) and, for headliner-news, its verbs, as its help lists them.
  names=$("$programs/$program" --help |
    grep -oE -- '(^|[ [|])--?[a-z][a-z-]*|^  headliner-news [a-z]+' | sed 's/^.*[ [|]//; s/^  headliner-news //' | sort -u)
  for name in $names; do
    printf '%s\n' "$text" | grep -qF -- "$name" || fail "$page does not name $name"
  done
done
echo "man pages: ok"
