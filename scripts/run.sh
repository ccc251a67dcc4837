#!/usr/bin/env bash
# Installs what is missing, builds Sunvane and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
build_dir=${SUNVANE_BUILD_DIR:-build}
exec "$build_dir/app/sunvane"
