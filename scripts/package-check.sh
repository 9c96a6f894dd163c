#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs a built package into a fresh, minimal Debian 12 tree, as a user of
# a new system would: runs `headliner-news --help`, starts `headliner` under
# Xvfb as an ordinary user for a few seconds, purges the package and lists
# the files under /usr it left. Run as root; scripts/package.sh --check
# builds the package and calls this.
#
#   sh scripts/package-check.sh build-release/headliner_<version>_amd64.deb
set -eu
deb=$(readlink -f "$1")
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh debootstrap

# The Debian mirror apt already uses here (deb822 or one-line sources).
mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list 2>/dev/null |
  sed -n -e 's/^URIs:[[:space:]]*//p' -e 's/^deb[[:space:]]\{1,\}\(\[[^]]*\][[:space:]]*\)\{0,1\}//p' |
  tr ' ' '\n' | grep -m1 '/debian/\{0,1\}$' || true)
mirror=${mirror:-http://deb.debian.org/debian}

root=$(mktemp -d /var/tmp/headliner-check.XXXXXX)
chmod 755 "$root"  # the tree's root: the ordinary user must get through it
mounted=""
cleanup() {
  for point in $mounted; do umount -l "$point" 2>/dev/null || true; done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
mount_in() {  # mount_in POINT MOUNT_ARGUMENT...; unmounted in reverse order
  point="$root$1"
  shift
  mkdir -p "$point"
  mount "$@" "$point"
  mounted="$point $mounted"
}

echo "== debootstrap --variant=minbase bookworm from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
  { tail -20 "$root.log"; exit 1; }
rm -f "$root.log"
mount_in /proc -t proc proc
mount_in /dev --bind /dev
mount_in /dev/pts --bind /dev/pts
mount_in /dev/shm -t tmpfs -o mode=1777 shm
cp "$deb" "$root/tmp/"
in_tree() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

echo "== the virtual screen, and the tree's files before the package"
in_tree sh -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq xvfb xauth >/dev/null'
in_tree sh -c 'find /usr ! -type d | sort' >"$root/tmp/before.txt"

echo "== apt-get install ./$(basename "$deb")"
in_tree sh -c 'cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq ./headliner_*.deb >/dev/null'
in_tree dpkg -L headliner >"$root/tmp/owned.txt"

status=0
echo "== headliner-news --help"
in_tree headliner-news --help || { echo "FAILED: headliner-news --help"; status=1; }

echo "== headliner as an ordinary user under Xvfb for 8 s"
in_tree useradd --create-home reader
# Still running when the time is up (124) is the success.
started=0
in_tree runuser -u reader -- env HOME=/home/reader \
  xvfb-run -a timeout 8 headliner >"$root/tmp/run.txt" 2>&1 || started=$?
if [ "$started" -eq 124 ]; then
  echo "headliner ran until stopped"
else
  echo "FAILED: headliner ended with status $started:"; cat "$root/tmp/run.txt"; status=1
fi
echo "files of its own the user now has:"
in_tree find /home/reader -path '*Headliner*' -type f | sed 's/^/  /'

echo "== apt-get purge -y headliner"
in_tree sh -c 'DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq headliner >/dev/null'
in_tree sh -c 'find /usr ! -type d | sort' >"$root/tmp/after.txt"
left=$(while read -r path; do
  if [ -L "$root$path" ] || [ -f "$root$path" ]; then echo "$path"; fi
done <"$root/tmp/owned.txt")
# Files the install added beyond its dependencies' (caches, links) and kept.
added=$(comm -13 "$root/tmp/before.txt" "$root/tmp/after.txt" | grep -i headliner || true)
if [ -z "$left$added" ]; then
  echo "nothing of the package is left under /usr"
else
  echo "FAILED: left after purge:"; printf '%s\n%s\n' "$left" "$added" | sed '/^$/d;s/^/  /'; status=1
fi
[ "$status" -eq 0 ] && echo "== package check: passed" || echo "== package check: FAILED"
exit "$status"
