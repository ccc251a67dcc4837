#!/usr/bin/env bash
# Start-up time and idle memory of the real editor under Xvfb, beside a bare
# Qt Widgets window (bench/MinimalWindow.cpp) as the floor:
#   bench/startup.sh [runs]     (default 10; build first with scripts/build.sh)
# Start-up: from just before the process is started until the X server maps
# its first window (the splash). Memory: the peak resident size (VmHWM) one
# second after the editor's main window (the floor: its only window) is up.
# Needs the packages xvfb and x11-utils (xev).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
build_dir=${SUNVANE_BUILD_DIR:-build}
editor=$build_dir/app/sunvane
floor=$build_dir/bench/minimal_window
for tool in Xvfb xev; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: apt-get install xvfb x11-utils" >&2; exit 1; }
done
for program in "$editor" "$floor"; do
    [ -x "$program" ] || { echo "$program is missing: run scripts/build.sh first" >&2; exit 1; }
done

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
sleep 1
export DISPLAY=$display
# The tip was shown before: the figures are those of an ordinary start.
mkdir -p "$scratch/config/Sunvane" "$scratch/runtime"
chmod 700 "$scratch/runtime"
printf '[Option]\nRun=1\n' >"$scratch/config/Sunvane/Sunvane.conf"
export XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime

# Stamps every window the X server maps, in nanoseconds, into $scratch/maps.
xev -root -event substructure | while IFS= read -r line; do
    case $line in MapNotify*) date +%s%N >>"$scratch/maps" ;; esac
done &
sleep 0.5

maps() { [ -f "$scratch/maps" ] && wc -l <"$scratch/maps" || echo 0; }
wait_maps() { # until there are $1 maps, for at most $2 seconds
    local deadline=$((SECONDS + $2))
    while [ "$(maps)" -lt "$1" ] && [ $SECONDS -lt $deadline ]; do sleep 0.01; done
    [ "$(maps)" -ge "$1" ]
}

# One run: prints "start-up-ms max-rss-kB"; WINDOWS is how many maps mean "up".
measure() {
    local program=$1 windows=$2
    rm -f "$scratch/maps"
    local before
    before=$(date +%s%N)
    "$program" 2>/dev/null &
    local pid=$!
    wait_maps 1 10 || { echo "no window from $program" >&2; kill "$pid"; return 1; }
    local mapped
    mapped=$(head -n 1 "$scratch/maps")
    wait_maps "$windows" 15 || { echo "$program: window $windows never came" >&2; kill "$pid"; return 1; }
    sleep 1
    local rss
    rss=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((mapped - before) / 1000000)) $rss"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$scratch/editor" && : >"$scratch/floor"
measure "$editor" 2 >/dev/null && measure "$floor" 1 >/dev/null # warm the caches once
for ((i = 1; i <= runs; i++)); do
    measure "$editor" 2 >>"$scratch/editor"
    measure "$floor" 1 >>"$scratch/floor"
done

report() {
    local name=$1 file=$2
    printf '%-8s start-up median %s ms (min %s, max %s); max RSS median %s kB\n' "$name" \
        "$(cut -d' ' -f1 "$file" | median)" "$(cut -d' ' -f1 "$file" | sort -n | head -1)" \
        "$(cut -d' ' -f1 "$file" | sort -n | tail -1)" "$(cut -d' ' -f2 "$file" | median)"
}
echo "$runs runs each on $display"
report editor "$scratch/editor"
report floor "$scratch/floor"
awk -v e="$(cut -d' ' -f1 "$scratch/editor" | median)" -v f="$(cut -d' ' -f1 "$scratch/floor" | median)" \
    -v em="$(cut -d' ' -f2 "$scratch/editor" | median)" -v fm="$(cut -d' ' -f2 "$scratch/floor" | median)" \
    'BEGIN { printf "ratio    start-up %.2f x, memory %.2f x (goal: at most 1.30 x each)\n", e / f, em / fm }'
