#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for
# SECONDS (default 10), starting from its seed corpus in fuzz/corpus/<target>/.
# New inputs go to build-fuzz/corpus/<target>/; a fault (a crash, a broken
# invariant, or an input that runs longer than 30 s) leaves its input in
# build-fuzz/crashes/ and makes the script fail.
# Usage: scripts/fuzz.sh [SECONDS [TARGET...]]   (every target by default)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-10}
shift || true
# libFuzzer reads a time it cannot parse as 0: no limit at all.
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz: SECONDS must be a whole number above 0, not '$seconds'" >&2
  echo "usage: scripts/fuzz.sh [SECONDS [TARGET...]]" >&2
  exit 2
fi
scripts/setup.sh --fuzz

built=()
for program in build-fuzz/fuzz/*_fuzz; do
  built+=("$(basename "$program")")
done
targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=("${built[@]}")
fi
for target in "${targets[@]}"; do
  if [ ! -x "build-fuzz/fuzz/$target" ]; then
    echo "fuzz: no target $target (the targets: ${built[*]})" >&2
    exit 2
  fi
done
mkdir -p build-fuzz/crashes
status=0
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$target"
  echo "fuzz: $target for ${seconds}s" >&2
  if ! "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/crashes/$target-" "build-fuzz/corpus/$target" "fuzz/corpus/$target"; then
    echo "fuzz: $target found a fault (its input is in build-fuzz/crashes/)" >&2
    status=1
  fi
done
exit $status
