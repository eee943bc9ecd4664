#!/usr/bin/env bash
# Builds everything and runs every test.  --sanitize: in an address and
# undefined-behaviour sanitizer build.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh "$@"
build=build
[ "${1:-}" = "--sanitize" ] && build=build-sanitize
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
