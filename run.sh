#!/usr/bin/env bash
# Builds everything and runs the example sessions with the test driver.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
exec scripts/examples.sh build
