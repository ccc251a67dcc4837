#!/usr/bin/env bash
# Configures and builds Sunvane in build/ (or in $SUNVANE_BUILD_DIR); any
# arguments go to the configure step (e.g. -DSUNVANE_SANITIZE=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${SUNVANE_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
