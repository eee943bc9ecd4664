#!/usr/bin/env bash
# Installs what the build needs (Debian packages), then configures and builds.
# Usage: scripts/setup.sh [--sanitize|--fuzz]
#   (build folder: build/, build-sanitize/, or build-fuzz/ with clang and only
#   the fuzz targets)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev libboost-context-dev binutils-mingw-w64-x86-64 cpp
  libpng-dev console-setup-linux libcpp-httplib-dev nlohmann-json3-dev nodejs chromium)
# A Node.js of its own may bring npm along; Debian's comes in a package of its own.
command -v npm >/dev/null || packages+=(npm)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [ "$(id -u)" = 0 ]; then
    echo "setup: installing ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null
    apt-get install -y -qq "${missing[@]}" >/dev/null
  else
    echo "setup: missing packages; run: sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

# The browser test drives Debian's chromium with playwright-core from npm
# (no browser of its own is downloaded).
if [ ! -d tests/viewer/node_modules/playwright-core ]; then
  echo "setup: installing playwright-core for the browser test" >&2
  (cd tests/viewer && npm ci --no-audit --no-fund --silent) >/dev/null
fi

build=build
options=()
targets=()
if [ "${1:-}" = "--sanitize" ]; then
  build=build-sanitize
  options+=(-DTOLVEX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
elif [ "${1:-}" = "--fuzz" ]; then
  build=build-fuzz
  options+=(-DTOLVEX_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
  targets+=(--target fuzz_targets)
fi
cmake -S . -B "$build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" "${targets[@]}"
