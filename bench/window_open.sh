#!/usr/bin/env bash
# Opening large files of key lines in the editor's window, against `wc -w` on
# the same files, on a virtual X server of its own:
#   bench/window_open.sh [runs]     (default 5; build first with scripts/build.sh)
# The files hold 1, 4 and 16 MB of key lines, the same bytes as the reader's
# benchmark reads. For each file, medians of RUNS runs:
# - wc -w on the file (in the caller's locale);
# - the real program: File > Open, the path typed into the dialog, then the
#   time from pressing Return until the program has handled the next input:
#   Alt+F, sent as soon as the dialog has gone, opens the File menu only once
#   the read has ended (input waits meanwhile), and the X server reports the
#   menu's map. One program per file, RUNS opens; its peak resident size
#   (VmHWM) after them, and its resident size before the first;
# - window_open_bench, the same open timed inside the program, from the path
#   given by the Open dialog until the event loop is idle, beside the reader
#   alone (no window, no pending-events hook) and the reader with the hook.
# Then the ratios to wc -w, the reader's share, and what the open would take
# with a reader at 2 x wc -w's speed (the window's part added to half wc -w).
# Needs the packages xvfb, xdotool and x11-utils (xev, xwininfo).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
build_dir=${SUNVANE_BUILD_DIR:-build}
editor=$build_dir/app/sunvane
inside=$build_dir/bench/window_open_bench
keys=$build_dir/bench/read_peak
for tool in Xvfb xdotool xev xwininfo awk; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing: apt-get install xvfb xdotool x11-utils" >&2
        exit 1
    }
done
for program in "$editor" "$inside" "$keys"; do
    [ -x "$program" ] || { echo "$program is missing: run scripts/build.sh first" >&2; exit 1; }
done

scratch=$(mktemp -d)
xvfb_pid= xev_pid= app_pid=
cleanup() {
    local pid
    for pid in $app_pid $xev_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

now_us() { echo "${EPOCHREALTIME/./}"; }
# Runs the command until it succeeds, for at most $1 seconds.
wait_for() {
    local limit=$(($(now_us) + $1 * 1000000))
    shift
    until "$@"; do
        [ "$(now_us)" -lt "$limit" ] || return 1
        sleep 0.002
    done
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# --- The files: the reader benchmark's key lines, written by read_peak.
keylines() { "$keys" keys "$1" "$2"; }
sizes=(1 4 16)
mkdir -p "$scratch/files"
for mb in "${sizes[@]}"; do
    keylines $((mb * 1000000)) "$scratch/files/keys-$mb.lgt"
done
# Six key lines: what the harness itself takes for a real open.
keylines 300 "$scratch/files/keys-0.lgt"

# --- wc -w, on files that are in the page cache now.
declare -A wc_ms
for mb in "${sizes[@]}"; do
    file=$scratch/files/keys-$mb.lgt
    wc -w <"$file" >/dev/null
    for ((i = 0; i < runs; i++)); do
        before=$(now_us)
        wc -w <"$file" >/dev/null
        echo "$((($(now_us) - before)))"
    done | median >"$scratch/wc"
    wc_ms[$mb]=$(awk '{ printf "%.1f", $1 / 1000 }' "$scratch/wc")
done

# --- A display of its own, and every map and unmap of a window on it stamped
# as xev reports it: "microseconds map|unmap window override|from_configure".
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
display_told() { [ -s "$scratch/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; }
wait_for 10 display_told && [ -s "$scratch/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(tr -d '[:space:]' <"$scratch/display")"
wait_for 10 xdotool getdisplaygeometry >/dev/null 2>&1 || fail "no answer from $DISPLAY"
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
: >"$scratch/maps"
xev -root -event substructure 2>/dev/null | while IFS= read -r line; do
    case $line in
    MapNotify*) kind=map stamp=${EPOCHREALTIME/./} ;;
    UnmapNotify*) kind=unmap stamp=${EPOCHREALTIME/./} ;;
    *"event 0x"*", window 0x"*)
        if [ -n "${kind:-}" ]; then
            window=${line#*window }
            echo "$stamp $kind ${window%%,*} ${line##* }"
            kind=
        fi
        ;;
    esac
done >>"$scratch/maps" &
xev_pid=$!
sleep 0.3

# The programs' settings: the one-time tip was shown before.
mkdir -p "$scratch/config/Sunvane" "$scratch/runtime" "$scratch/home"
chmod 700 "$scratch/runtime"
printf '[Option]\nRun=1\n' >"$scratch/config/Sunvane/Sunvane.conf"
run_env=(env -u WAYLAND_DISPLAY -u SESSION_MANAGER QT_QPA_PLATFORM=xcb
    DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/runtime/no-bus" HOME="$scratch/home"
    XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime")

visible_ids() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null; }
visible() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
gone() { ! visible "$1"; }
popup() { [[ $(xwininfo -id "$1" 2>/dev/null) == *IsViewable*'Override Redirect State: yes'* ]]; }
found=
titled() {
    local id
    for id in $(visible_ids); do
        if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
            found=$id
            return 0
        fi
    done
    return 1
}
any_window() {
    found=$(visible_ids | head -n 1)
    [ -n "$found" ]
}
menu_opened() {
    local id
    for id in $(visible_ids); do
        if popup "$id"; then
            found=$id
            return 0
        fi
    done
    return 1
}
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
focus() {
    xdotool windowfocus "$1" 2>/dev/null
    wait_for 10 has_focus "$1" || fail "no input focus on window $1"
}
hex() { printf '0x%x' "$1"; }
# The stamp of the first line of the map log after line $1 that matches $2.
stamp_after() { tail -n +"$(($1 + 1))" "$scratch/maps" | awk -v re="$2" '$0 ~ re { print $1; exit }'; }
logged_after() { [ -n "$(stamp_after "$1" "$2")" ]; }
# No popup (a menu, the name box's completion list) is on the screen, by the
# map log: while one is, it has the keyboard.
no_popup() {
    awk '$2 == "map" && $4 == "YES" { up[$3] = 1 } $2 == "unmap" { delete up[$3] }
        END { for (w in up) exit 1 }' "$scratch/maps"
}

size_of() { xwininfo -id "$1" 2>/dev/null | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }

# One open of $1 in the program's main window $2: prints the microseconds from
# pressing Return in the Open dialog until the File menu, asked for by Alt+F
# right after the dialog went, is on the screen.
open_once() {
    local file=$1 main=$2
    focus "$main"
    xdotool key alt+f
    wait_for 10 menu_opened || fail "no File menu"
    local menu=$found
    local menu_size
    menu_size=$(size_of "$menu")
    xdotool key o
    wait_for 10 gone "$menu" || fail "the File menu stays"
    wait_for 10 titled "Open" || fail "no Open dialog"
    local dialog=$found
    focus "$dialog"
    xdotool type --delay 5 "$file"
    local lines
    lines=$(wc -l <"$scratch/maps")
    local pressed
    pressed=$(now_us)
    xdotool key Return
    wait_for 30 logged_after "$lines" " unmap $(hex "$dialog") " || fail "the Open dialog stays"
    wait_for 30 no_popup || fail "the completion list of the Open dialog stays"
    # The first popup mapped from now on: input waits until the read has ended.
    lines=$(wc -l <"$scratch/maps")
    xdotool windowfocus "$main" key alt+f
    wait_for 120 logged_after "$lines" " map 0x[0-9a-f]+ YES" || fail "no File menu after the open"
    local shown
    shown=$(stamp_after "$lines" " map 0x[0-9a-f]+ YES")
    wait_for 10 menu_opened || fail "the File menu is not there"
    menu=$found
    [ "$(size_of "$menu")" = "$menu_size" ] || fail "a popup of $(size_of "$menu"), not the File menu"
    xdotool key Escape
    wait_for 10 gone "$menu" || fail "the File menu stays after Escape"
    local caption
    caption=$(xdotool getwindowname "$main")
    [ "$caption" = "Sunvane : $(basename "$file")" ] || fail "caption \"$caption\" after opening $file"
    echo $((shown - pressed))
}

declare -A real_ms rss_kb start_kb
for mb in 0 "${sizes[@]}"; do
    file=$scratch/files/keys-$mb.lgt
    "${run_env[@]}" "$editor" >"$scratch/sunvane.log" 2>&1 &
    app_pid=$!
    wait_for 30 any_window || fail "no splash from $editor"
    xdotool mousemove $((screen_w / 2)) $((screen_h / 2)) click 1
    wait_for 30 titled "Sunvane : NEW" || fail "no main window"
    main=$found
    start_kb[$mb]=$(awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status")
    for ((i = 0; i < runs; i++)); do
        open_once "$file" "$main"
    done | median >"$scratch/real"
    real_ms[$mb]=$(awk '{ printf "%.1f", $1 / 1000 }' "$scratch/real")
    rss_kb[$mb]=$(awk '/^VmHWM:/ { print $2 }' "/proc/$app_pid/status")
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
done

# --- The same opens timed inside the program.
files=()
for mb in "${sizes[@]}"; do files+=("$scratch/files/keys-$mb.lgt"); done
"${run_env[@]}" "$inside" "$runs" "${files[@]}" >"$scratch/inside" 2>"$scratch/inside.log" ||
    fail "window_open_bench: $(cat "$scratch/inside.log")"

echo "$runs runs each on $DISPLAY; wc -w in the locale \"${LC_ALL:-${LC_CTYPE:-${LANG:-POSIX}}}\"; times in ms"
printf '%-6s %7s | %7s %6s | %7s %6s | %7s %6s %6s | %6s %6s %6s | %8s %8s\n' size "wc -w" \
    real ratio inside ratio reader hook window "2x rd" real in "peak RSS" "at start"
i=0
while read -r bytes open alone hooked; do
    mb=${sizes[i]}
    i=$((i + 1))
    awk -v mb="$mb" -v wc="${wc_ms[$mb]}" -v real="${real_ms[$mb]}" -v open="$open" \
        -v alone="$alone" -v hooked="$hooked" -v rss="${rss_kb[$mb]}" -v start="${start_kb[$mb]}" \
        'BEGIN {
            half = wc / 2
            printf "%3d MB %7.1f | %7.1f %5.2fx | %7.1f %5.2fx | %7.1f %6.1f %6.1f | %6.1f %5.2fx %5.2fx | %5.1f MB %5.1f MB\n",
                mb, wc, real, real / wc, open, open / wc, alone, hooked - alone, open - hooked,
                half, (real - alone + half) / wc, (open - alone + half) / wc, rss / 1024, start / 1024
        }'
done <"$scratch/inside"
cat <<EOF
real: the real program, from Return in the Open dialog until it handled the next input
  (a file of six key lines takes ${real_ms[0]} ms so: the harness's own delay, which a
  long read hides).
inside: window_open_bench, from the dialog's answer until the event loop is idle;
  reader: the reader alone, without window or hook; hook: what the pending-events hook
  (its calls and passes) adds to it; window: what the window adds on top of that.
2x rd: a reader at twice wc -w's speed, and the ratios of real and inside with their
  reader's time replaced by it.
peak RSS: the real program's VmHWM after its opens; at start: its VmRSS before them.
EOF
