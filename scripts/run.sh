#!/usr/bin/env bash
# Installs what is missing, builds Sunvane and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
build_dir=${SUNVANE_BUILD_DIR:-build}
if [ ! -x "$build_dir/app/sunvane" ]; then
    echo "Sunvane's window is not built yet: only the lighting-set library and its tests exist." >&2
    exit 1
fi
exec "$build_dir/app/sunvane" "$@"
