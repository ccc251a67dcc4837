#!/usr/bin/env bash
# Builds Sunvane, starts the editor under a virtual X server and saves a
# picture of the screen: scripts/screenshot.sh [out.png [file.lgt]]
# (out.png defaults to sunvane-screenshot.png in the build folder).
# With a .lgt file, the window is shown after that file has been opened.
# SHOT_AFTER (seconds, default 3) is how long it waits before the picture.
# Needs xvfb and imagemagick (not needed by the build or the tests).
set -euo pipefail
out=${1:+$(realpath -m "$1")}
lgt=${2:+$(realpath "$2")}
cd "$(dirname "$0")/.."
build_dir=${SUNVANE_BUILD_DIR:-build}
out=${out:-$(realpath -m "$build_dir/sunvane-screenshot.png")}
for tool in xvfb-run import; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing: apt-get install xvfb imagemagick" >&2
        exit 1
    fi
done
scripts/build.sh >/dev/null
if [ -n "$lgt" ]; then
    program=("$build_dir/tests/app/sunvane_shot" "$lgt")
else
    program=("$build_dir/app/sunvane")
fi
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
SHOT_AFTER=${SHOT_AFTER:-3} OUT=$out XDG_CONFIG_HOME=$config xvfb-run -a -s "-screen 0 640x400x24" bash -c '
    "$@" &
    pid=$!
    sleep "$SHOT_AFTER"
    import -window root "$OUT"
    kill "$pid"
' shot "${program[@]}"
echo "$out"
