#!/bin/sh
# Builds Headliner (installing missing packages first) and starts it.
set -eu
cd "$(dirname "$0")/.."
sh scripts/build.sh
exec build/bin/headliner "$@"
