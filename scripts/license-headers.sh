#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Puts the project's copyright and licence lines at the top of every source,
# script, style sheet, template and build file that does not carry them yet,
# in that file's own comment syntax: after a "#!" line, an XML declaration or
# an HTML doctype, which must stay first. Files that cannot hold a comment
# (test fixtures, pictures, fuzz findings, JSON, Markdown) are declared in
# .reuse/dep5 instead. Running it twice changes nothing.
#
#   sh scripts/license-headers.sh          add the lines where they are missing
#   sh scripts/license-headers.sh --check  list the files without them; exit 1
#                                          if there are any
set -eu
cd "$(dirname "$0")/.."

copyright_line="SPDX-FileCopyrightText: 2026 The Headliner developers"
licence_line="SPDX-License-Identifier: GPL-3.0-or-later"

check=no
case "${1:-}" in
  --check) check=yes ;;
  '') ;;
  *) echo "usage: sh scripts/license-headers.sh [--check]" >&2; exit 2 ;;
esac

# The files of the project: what git knows of, tracked or new, or every file
# outside the build folders in a tree that is not a git checkout.
project_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard
  else
    find . -path ./.git -prune -o -path './build*' -prune -o -type f -print | sed 's|^\./||'
  fi
}

# Files covered by .reuse/dep5 or that are not ours to mark.
excluded() {
  case "$1" in
    LICENSE | .reuse/* | .ci/* | *.md | docs/* | tests/fixtures/* | tests/fuzz/regressions/* \
      | data/changelog | data/copyright) return 0 ;;
    *.png | *.svg | *.json | */.keep) return 0 ;;
  esac
  return 1
}

# The comment syntax of a file: cpp, hash, xml, css or roff; empty when unknown.
syntax_of() {
  case "$1" in
    *.cpp | *.h) echo cpp ;;
    *.sh | *.py | *.bat | *.cmake | CMakeLists.txt | */CMakeLists.txt | *.txt | *.dict | *.supp | *.desktop | *.toml \
      | *.desktop.in | .gitignore | */.gitignore | .clang-format | .clang-tidy | .editorconfig) echo hash ;;
    *.xsl | *.xml | *.xml.in | *.htm | *.html) echo xml ;;
    *.css) echo css ;;
    *.[1-8]) echo roff ;;
    *)
      if head -n 1 "$1" | grep -q '^#!'; then echo hash; fi ;;
  esac
}

# True when the licence line is among the first lines of the file.
has_header() {
  head -n 6 "$1" | grep -q "$licence_line"
}

# Writes the file with the two lines inserted, after a first line that must
# stay first.
add_header() {
  file="$1"
  case "$2" in
    cpp) first="" ; open="// " ; close="" ; gap=yes ;;
    hash) first='^#!' ; open="# " ; close="" ; gap=yes ;;
    xml) first='^<[?]xml|^<!DOCTYPE|^<!doctype' ; open="<!-- " ; close=" -->" ; gap=no ;;
    css) first="" ; open="/* " ; close=" */" ; gap=yes ;;
    roff) first="" ; open='.\" ' ; close="" ; gap=no ;;
  esac
  awk -v first="$first" -v one="$open$copyright_line$close" -v two="$open$licence_line$close" -v gap="$gap" '
    function header() { print one; print two; if (gap == "yes") print "" }
    NR == 1 && first != "" && $0 ~ first { print; header(); done = 1; next }
    NR == 1 { header(); done = 1 }
    { print }
    END { if (!done) header() }
  ' "$file" >"$file.header" && cat "$file.header" >"$file" && rm -f "$file.header"
}

# The whole run is one function, read before it starts: the script gets its
# own header on the way, and sh reads a script as it goes.
main() {
  list=$(mktemp)
  trap 'rm -f "$list"' EXIT
  project_files >"$list"
  lacking=0
  unknown=0
  while IFS= read -r file; do
    [ -f "$file" ] && [ ! -L "$file" ] || continue
    excluded "$file" && continue
    has_header "$file" && continue
    syntax=$(syntax_of "$file")
    if [ -z "$syntax" ]; then
      echo "no comment syntax known for $file: give it one here or list it in .reuse/dep5" >&2
      unknown=$((unknown + 1))
    elif [ "$check" = yes ]; then
      echo "$file"
      lacking=$((lacking + 1))
    else
      add_header "$file" "$syntax"
    fi
  done <"$list"

  if [ "$lacking" -gt 0 ]; then
    echo "$lacking files lack the licence lines: run sh scripts/license-headers.sh" >&2
  fi
  [ "$lacking" -eq 0 ] && [ "$unknown" -eq 0 ]
}
main; exit $?
