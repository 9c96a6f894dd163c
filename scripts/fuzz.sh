#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fuzzes every input Headliner reads from strangers: builds the targets of
# tests/fuzz with clang-16, libFuzzer, AddressSanitizer and UBSan in
# build-fuzz (installing the compiler when missing), then runs each for
# SECONDS (default 60), one after another: every target, or only those named.
# HEADLINER_FUZZ_JOBS=N runs N targets at once (one per core, say).
#
# Fails on any crash, sanitizer report, leak, time-out (10 s for one input) or
# out-of-memory (2 GiB). The input behind each finding is copied to
# tests/fuzz/regressions/<target>/: fix the fault, commit the input, and the
# ordinary test suite replays it from then on.
#
#   sh scripts/fuzz.sh [SECONDS [TARGET...]]
set -eu
cd "$(dirname "$0")/.."
seconds="${1:-60}"
[ "$#" -gt 0 ] && shift
only="$*"
for name in $only; do
  if ! grep -q "^${name}[[:space:]]" tests/fuzz/targets.txt; then
    echo "No fuzz target called $name (see tests/fuzz/targets.txt)" >&2
    exit 2
  fi
done

# llvm-16 brings the symbolizer that gives findings readable stacks.
sh scripts/install-deps.sh clang-16 libclang-rt-16-dev llvm-16
sh scripts/configure.sh build-fuzz -DCMAKE_CXX_COMPILER=clang++-16 -DHEADLINER_FUZZ=ON
cmake --build build-fuzz --target fuzz_targets --parallel "$(nproc)"

# Qt must not look for a display; leaks are findings.
export QT_QPA_PLATFORM=offscreen
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Runs target $1 seeded from the fixture folders that follow it. What it
# prints goes to its report, shown once the target is done, so targets run
# side by side do not mix their lines; a fault leaves a .failed mark.
fuzz_target() {
  name="$1"
  shift
  corpus="build-fuzz/corpus/$name"
  findings="build-fuzz/findings/$name"
  log="build-fuzz/logs/$name.log"
  regressions="tests/fuzz/regressions/$name"
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  seeds=""
  for folder in "$@"; do
    seeds="$seeds tests/fixtures/$folder"
  done
  [ -d "$regressions" ] && seeds="$seeds $regressions"

  # shellcheck disable=SC2086
  if "build-fuzz/bin/fuzz_$name" -max_total_time="$seconds" -timeout=10 \
       -rss_limit_mb=2048 -malloc_limit_mb=2048 -detect_leaks=1 \
       -dict="tests/fuzz/dictionaries/$name.dict" -artifact_prefix="$findings/" \
       -print_final_stats=1 "$corpus" $seeds </dev/null >"$log" 2>&1; then
    grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1
    grep -E '^stat::(average_exec_per_sec|peak_rss_mb)' "$log"
  else
    tail -n 40 "$log"
    mkdir -p "$regressions"
    for finding in "$findings"/*; do
      [ -f "$finding" ] && cp "$finding" "$regressions/" && echo "kept: $regressions/$(basename "$finding")"
    done
    rm -f "$findings"/*
    touch "build-fuzz/logs/$name.failed"
  fi
}

# Waits for the targets started in this batch and shows their reports.
finish_batch() {
  wait
  for name in $batch; do
    echo "== fuzz_$name done:"
    cat "build-fuzz/logs/$name.report"
  done
  batch=""
  running=0
}

# HEADLINER_FUZZ_JOBS targets run at once (default 1: one after another).
at_once="${HEADLINER_FUZZ_JOBS:-1}"
batch=""
running=0
mkdir -p build-fuzz/logs
rm -f build-fuzz/logs/*.failed
while read -r name folders; do
  case "$name" in ''|'#'*) continue ;; esac
  if [ -n "$only" ]; then
    case " $only " in *" $name "*) ;; *) continue ;; esac
  fi
  echo "== fuzz_$name: $seconds s (log: build-fuzz/logs/$name.log)"
  # shellcheck disable=SC2086
  fuzz_target "$name" $folders >"build-fuzz/logs/$name.report" 2>&1 &
  batch="$batch $name"
  running=$((running + 1))
  if [ "$running" -ge "$at_once" ]; then
    finish_batch
  fi
done <tests/fuzz/targets.txt
finish_batch

failed=""
for mark in build-fuzz/logs/*.failed; do
  [ -f "$mark" ] && failed="$failed $(basename "$mark" .failed)"
done
if [ -n "$failed" ]; then
  echo "Fuzzing found faults in:$failed"
  exit 1
fi
echo "Fuzzing found nothing."
