#!/usr/bin/env bash
# Runs every example session in examples/ with the driver of build folder $1,
# in the scratch folder $1/examples (where the sessions' files go), then shows
# that the recorded script played back recorded itself again.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build}
tolvex="$root/$build/driver/tolvex"
mkdir -p "$build/examples"
status=0
for session in examples/*.tolvex; do
  [ -e "$session" ] || continue
  echo "== $session"
  (cd "$build/examples" && "$tolvex" run "$root/$session") || status=1
done
echo "== record, play, identical"
if cmp "$build/examples/recorded.script" "$build/examples/played.script"; then
  echo "the script its playback recorded is the script that was played ($(wc -l < "$build/examples/recorded.script") statements)"
else
  status=1
fi
exit $status
