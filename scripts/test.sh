#!/usr/bin/env bash
# Installs what is missing, builds Sunvane and runs every test; then again
# in a build with the sanitizers (scripts/test-sanitized.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
build_dir=${SUNVANE_BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
scripts/test-sanitized.sh
