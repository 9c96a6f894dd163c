#!/bin/sh
# Installs the build into a temporary prefix and checks the layout: one
# program folder with the files beside the programs, commands on bin/ that
# still find those files, and the desktop entry, icon and metainfo.
# Usage: install_layout.sh BUILD_FOLDER SOURCE_FOLDER
set -eu
build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() { echo "install layout: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

folder="$prefix/lib/headliner"
for file in headliner headliner-news regsvr.bat run.bat \
    xsl/rss091.xsl xsl/rdf.xsl xsl/scriptingNews2.xsl xsl/moreover.xsl xsl/atom.xsl xsl/rsstoocs.xsl \
    templates/default.htm templates/default.css templates/about.htm; do
  [ -f "$folder/$file" ] || fail "missing $folder/$file"
done
[ -x "$folder/headliner" ] && [ -x "$folder/headliner-news" ] || fail "programs not executable"

for command in headliner headliner-news; do
  [ -x "$prefix/bin/$command" ] || fail "missing $prefix/bin/$command"
  [ "$(readlink -f "$prefix/bin/$command")" = "$(readlink -f "$folder/$command")" ] ||
    fail "$prefix/bin/$command does not lead to the program folder"
done

for file in share/applications/headliner.desktop \
    share/icons/hicolor/scalable/apps/headliner.svg \
    share/metainfo/org.headliner.Headliner.metainfo.xml; do
  [ -f "$prefix/$file" ] || fail "missing $prefix/$file"
done

# Started through its link on bin/, the program still finds its style sheets:
# reading a feed transforms it with xsl/ from the program folder.
out=$(cd / && "$prefix/bin/headliner-news" channel "$source/tests/fixtures/feeds/rss20.xml") ||
  fail "headliner-news on bin/ could not read a feed"
echo "$out" | grep -q "Orchard Row Bulletin" || fail "unexpected channel: $out"

# The whole tree can move: the links are relative.
cp -a "$prefix" "$prefix.copy" && trap 'rm -rf "$prefix" "$prefix.copy"' EXIT
"$prefix.copy/bin/headliner-news" channel "$source/tests/fixtures/feeds/rss20.xml" >/dev/null ||
  fail "a copied install does not run"
[ "$(readlink -f "$prefix.copy/bin/headliner")" = "$(readlink -f "$prefix.copy/lib/headliner/headliner")" ] ||
  fail "links point outside the copied tree"
echo "install layout: ok"
