#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a temporary prefix and checks the layout: the
# programs in libexec/headliner, their shared files (scripts runnable) in
# share/headliner, commands on bin/ that still find those files, the menu
# entry, icons, metainfo and manual pages; and where an installed program and one run from
# its build tree keep the files they write.
# Usage: install_layout.sh BUILD_FOLDER SOURCE_FOLDER
set -eu
build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix" "$prefix.copy"' EXIT

fail() { echo "install layout: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

programs="$prefix/libexec/headliner"
shared="$prefix/share/headliner"
for program in headliner headliner-news; do
  [ -f "$programs/$program" ] && [ -x "$programs/$program" ] || fail "missing program $programs/$program"
done
for file in xsl/rss091.xsl xsl/rdf.xsl xsl/scriptingNews2.xsl xsl/moreover.xsl xsl/atom.xsl xsl/rsstoocs.xsl \
    templates/default.htm templates/default.css templates/about.htm templates/tutorial.htm; do
  [ -f "$shared/$file" ] || fail "missing $shared/$file"
done
for script in regsvr.bat run.bat; do
  [ "$(stat -c %a "$shared/$script")" = 755 ] || fail "$shared/$script is not mode 0755"
done
[ ! -e "$prefix/lib/headliner" ] || fail "files left under lib/headliner"

for command in headliner headliner-news; do
  [ -x "$prefix/bin/$command" ] || fail "missing $prefix/bin/$command"
  [ "$(readlink -f "$prefix/bin/$command")" = "$(readlink -f "$programs/$command")" ] ||
    fail "$prefix/bin/$command does not lead to the program"
done

for file in share/applications/org.headliner.Headliner.desktop \
    share/icons/hicolor/scalable/apps/headliner.svg \
    share/metainfo/org.headliner.Headliner.metainfo.xml \
    share/doc/headliner/copyright share/doc/headliner/changelog.gz \
    share/man/man1/headliner.1.gz share/man/man1/headliner-news.1.gz; do
  [ -f "$prefix/$file" ] || fail "missing $prefix/$file"
done
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/headliner.png" ] || fail "no ${size} px icon"
done
grep -qx "Exec=$prefix/bin/headliner" "$prefix/share/applications/org.headliner.Headliner.desktop" ||
  fail "the menu entry does not run $prefix/bin/headliner"

# Started through its link on bin/, the program still finds its style sheets:
# reading a feed transforms it with xsl/ from share/headliner.
out=$(cd / && "$prefix/bin/headliner-news" channel "$source/tests/fixtures/feeds/rss20.xml") ||
  fail "headliner-news on bin/ could not read a feed"
echo "$out" | grep -q "Orchard Row Bulletin" || fail "unexpected channel: $out"

# Where the files land: an installed program keeps them in the XDG folders,
# though its own folders may be written (as under a user's own prefix).
xdg=$(mktemp -d -p "$prefix")
cp "$build/bin/folders_probe" "$programs/"
folders=$(XDG_DATA_HOME="$xdg/data" XDG_CACHE_HOME="$xdg/cache" "$programs/folders_probe")
expect() { echo "$folders" | grep -qx "$1" || fail "installed: expected $1 in: $folders"; }
expect "shipped=$(readlink -f "$shared")"
expect "data=$xdg/data/Headliner"
expect "cache=$xdg/cache/Headliner"
# Run from its build tree, the program keeps them beside itself.
folders=$(XDG_DATA_HOME="$xdg/data" XDG_CACHE_HOME="$xdg/cache" "$build/bin/folders_probe")
bin=$(readlink -f "$build/bin")
echo "$folders" | grep -qx "data=$bin" || fail "build tree: expected data=$bin in: $folders"
echo "$folders" | grep -qx "shipped=$bin" || fail "build tree: expected shipped=$bin in: $folders"
rm "$programs/folders_probe"

# The whole tree can move: the links and the way to the shared files are relative.
cp -a "$prefix" "$prefix.copy"
"$prefix.copy/bin/headliner-news" channel "$source/tests/fixtures/feeds/rss20.xml" >/dev/null ||
  fail "a copied install does not run"
[ "$(readlink -f "$prefix.copy/bin/headliner")" = "$(readlink -f "$prefix.copy/libexec/headliner/headliner")" ] ||
  fail "links point outside the copied tree"
echo "install layout: ok"
