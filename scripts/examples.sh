#!/usr/bin/env bash
# Runs every example session in examples/ with the driver of build folder $1.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
status=0
for session in examples/*.tolvex; do
  [ -e "$session" ] || continue
  echo "== $session"
  "$build/driver/tolvex" run "$session" || status=1
done
exit $status
