#!/usr/bin/env bash
# The exact round trip over generated user sessions.
# Usage: scripts/roundtrip.sh SEED [SESSION [COUNT [ACTIONS]]]
#   SEED alone: COUNT (default 250) sessions from 0, each of ACTIONS (40)
#   actions; with SESSION: that one session (or COUNT from it), shown whole
#   (the session's lines, both scripts) when its scripts differ.
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: scripts/roundtrip.sh SEED [SESSION [COUNT [ACTIONS]]]   (each a whole number)"
if [ $# -lt 1 ] || [ $# -gt 4 ]; then
  echo "$usage" >&2
  exit 2
fi
for number in "$@"; do
  if ! [[ $number =~ ^[0-9]+$ ]]; then
    echo "roundtrip: '$number' is not a whole number; $usage" >&2
    exit 2
  fi
done
seed=$1
if [ $# -ge 2 ]; then
  export TOLVEX_ROUNDTRIP_FIRST=$2 TOLVEX_ROUNDTRIP_SESSIONS=${3:-1} TOLVEX_ROUNDTRIP_VERBOSE=1
else
  export TOLVEX_ROUNDTRIP_FIRST=0 TOLVEX_ROUNDTRIP_SESSIONS=250
fi
export TOLVEX_ROUNDTRIP_SEED=$seed TOLVEX_ROUNDTRIP_ACTIONS=${4:-40}
cmake --build build --target player_tests >/dev/null
exec build/tests/player/player_tests --gtest_filter='RoundTrip.GeneratedSessions*'
