#!/usr/bin/env bash
# Drives the real editor as a person would, on a virtual X server of its own:
# start it with an empty settings folder, let the splash end (or click it),
# close the tip, File > Open a copy of a fixture by typing its path into the
# Open dialog, optionally type into the fields, File > Save, optionally edit
# again, then File > Quit or the close box; then compare the saved bytes with
# the expected ones.
#
#   sunvane_e2e.sh --program BIN --wm-delete BIN --fixture FILE --expected FILE
#                  --work DIR [--splash click|wait] [--type TEXT | --key KEYS]...
#                  [--edit KEYS] [--close-box KEYS]
#
# --type and --key are sent in that order after the Open, before the Save;
# --key takes xdotool key names (Tab, ctrl+a). --edit KEYS are sent after the
# Save. --close-box ends the run with the close box instead of File > Quit:
# each of KEYS answers one save-changes question, which must come; after the
# last the program must end, after each other one it must go on, and the close
# box is used again. --wm-delete is the helper that sends the close box's
# message. Everything the run writes (the copy, settings, home, caches, logs
# and, on failure, a screenshot when ImageMagick is there) stays in DIR, which
# is emptied first.
set -uo pipefail

Timeout=30 # seconds for anything to show up or go away

program= wm_delete= fixture= expected= work= splash=click edit= close_box=
actions=()
while [ $# -gt 0 ]; do
    case $1 in
    --program) program=$2 ;;
    --wm-delete) wm_delete=$2 ;;
    --edit) edit=$2 ;;
    --close-box) close_box=$2 ;;
    --fixture) fixture=$2 ;;
    --expected) expected=$2 ;;
    --work) work=$2 ;;
    --splash) splash=$2 ;;
    --type | --key) actions+=("$1" "$2") ;;
    *)
        echo "unknown argument: $1" >&2
        exit 2
        ;;
    esac
    shift 2
done
for v in program wm_delete fixture expected work; do
    if [ -z "${!v}" ]; then
        echo "--$v is required" >&2
        exit 2
    fi
done
if [ "$splash" != click ] && [ "$splash" != wait ]; then
    echo "--splash takes click or wait" >&2
    exit 2
fi

# A missing tool fails the run: scripts/install-deps.sh installs them.
for tool in Xvfb xdotool xwininfo xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)" >&2
        exit 1
    fi
done

now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }
started=$(now_us)
log() { printf '[%6d ms] %s\n' $((($(now_us) - started) / 1000)) "$*"; }

xvfb_pid= app_pid=
cleanup() {
    if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; fi
    wait 2>/dev/null
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# What was on the screen, for the log of a failed run.
show_screen() {
    echo "--- windows:"
    xwininfo -root -tree 2>&1 | sed -n '/children/,$p'
    echo "--- input focus: $(xdotool getwindowfocus 2>/dev/null || echo none)"
    if command -v import >/dev/null && import -window root "$work/failure.png" 2>/dev/null; then
        echo "--- screenshot: $work/failure.png"
    fi
}

fail() {
    log "FAIL: $*"
    if [ -n "${DISPLAY:-}" ]; then show_screen; fi
    echo "--- program output:"
    cat "$work/sunvane.log" 2>/dev/null
    exit 1
}

# Runs the command until it succeeds; fails the run after Timeout seconds.
wait_for() {
    local what=$1
    shift
    local limit=$(($(now_us) + Timeout * 1000000))
    until "$@"; do
        if [ "$(now_us)" -gt "$limit" ]; then
            fail "no $what after $Timeout s"
        fi
        sleep 0.05
    done
}

# --- The scratch folder: the copy that Save overwrites, and a home of its own
# so that nothing of the run reaches the real settings.
rm -rf "$work"
mkdir -p "$work/files" "$work/config" "$work/home" "$work/runtime" || fail "cannot make $work"
chmod 700 "$work/runtime"
copy="$work/files/$(basename "$fixture")"
cp "$fixture" "$copy" || fail "cannot copy $fixture"
name=$(basename "$copy")
caption="Sunvane : ${name,,}"

# --- A display of its own: Xvfb takes a free number and tells it on fd 3, so
# parallel runs never race for one. Without -noreset the server resets when
# its last client goes, and a probe that has just left can make the program's
# connection fail.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display_told() { [ -s "$work/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; }
wait_for "display number from Xvfb" display_told
kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
answers() { xdotool getdisplaygeometry >/dev/null 2>&1; }
wait_for "answer from $DISPLAY" answers
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
log "Xvfb on $DISPLAY, ${screen_w}x${screen_h}"

# --- The program, on xcb, with nothing of a desktop session around it. The
# session bus is one that is not there: with no address at all, libdbus would
# try to start a bus for the display (and leaks when it cannot, which fails a
# sanitized build); with the desktop's, Qt would talk to the real session.
env -u WAYLAND_DISPLAY -u SESSION_MANAGER QT_QPA_PLATFORM=xcb \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$work/runtime/no-bus" \
    HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    XDG_CACHE_HOME="$work/home/.cache" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_STATE_HOME="$work/home/.local/state" \
    "$program" >"$work/sunvane.log" 2>&1 &
app_pid=$!
log "started $program"

running() { kill -0 "$app_pid" 2>/dev/null; }
visible_ids() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null; }
visible() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
gone() { ! visible "$1"; }
title_of() { xdotool getwindowname "$1" 2>/dev/null; }
geometry_of() {
    local WIDTH= HEIGHT= X= Y=
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null | grep -E '^(WIDTH|HEIGHT|X|Y)=')"
    echo "${WIDTH}x${HEIGHT}+${X}+${Y}"
}

# Sets found to the first visible window of the program titled exactly so.
found=
titled() {
    local id
    for id in $(visible_ids); do
        if [ "$(title_of "$id")" = "$1" ]; then
            found=$id
            return 0
        fi
    done
    return 1
}

# A window without a frame (Qt's splash type, or Motif hints of no decorations).
frameless() {
    local hints
    hints=$(xprop -id "$1" _NET_WM_WINDOW_TYPE _MOTIF_WM_HINTS 2>/dev/null)
    grep -q '_NET_WM_WINDOW_TYPE_SPLASH' <<<"$hints" ||
        grep -qE '_MOTIF_WM_HINTS[^=]*= 0x[0-9a-f]*[2367abef], 0x[0-9a-f]+, 0x0,' <<<"$hints"
}

# There is no window manager: the driver gives the focus, as a click on the
# window would give it, and waits until the server has put it there.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
focus() {
    xdotool windowfocus "$1" 2>/dev/null
    wait_for "input focus on window $1 ($(title_of "$1"))" has_focus "$1"
}

# --- Start-up: the splash, ended by a click or by its own time; the main
# window; then, as this is a first start, the tip.
TipTitle="The one and only tip"

splash_id=
splash_shown() {
    running || fail "the program ended during start-up"
    local id
    for id in $(visible_ids); do
        if frameless "$id"; then
            splash_id=$id
            return 0
        fi
    done
    return 1
}
wait_for "splash" splash_shown
seen=$(now_us)
at=$(geometry_of "$splash_id")
log "splash $at"
centred="300x200+$(((screen_w - 300) / 2))+$(((screen_h - 200) / 2))"
[ "$at" = "$centred" ] || fail "the splash is at $at, not $centred (300 x 200, centred)"
if [ "$splash" = click ]; then
    xdotool mousemove $((screen_w / 2)) $((screen_h / 2)) click 1
    log "clicked the splash"
fi
wait_for "end of the splash" gone "$splash_id"
log "splash gone after $((($(now_us) - seen) / 1000)) ms"

main_shown() {
    running || fail "the program ended during start-up"
    titled "Sunvane : NEW"
}
wait_for "main window" main_shown
main=$found
log "main window $(geometry_of "$main")"

wait_for "tip \"$TipTitle\" on a first start" titled "$TipTitle"
tip=$found
focus "$tip"
xdotool key Return
wait_for "end of the tip" gone "$tip"
log "closed the tip"

# Menus, completion lists and tooltips are popups, which bypass a window
# manager (override-redirect); message boxes and dialogs are windows. A window
# that has gone since it was listed is neither.
state_of() { xwininfo -id "$1" 2>/dev/null | grep -E 'Map State|Override Redirect'; }
popup() { [[ $(state_of "$1") == *IsViewable*'State: yes'* ]]; }
window() { [[ $(state_of "$1") == *IsViewable*'State: no'* ]]; }

# The visible windows besides the main one and the popups, as "id title" lines.
others() {
    local id
    for id in $(visible_ids); do
        if [ "$id" != "$main" ] && window "$id"; then
            echo "$id $(title_of "$id")"
        fi
    done
}

# Opens the File menu from the keyboard and picks the item by its access key.
menu=
menu_opened() {
    local id
    for id in $(visible_ids); do
        if popup "$id"; then
            menu=$id
            return 0
        fi
    done
    return 1
}
file_menu() {
    alone
    focus "$main"
    xdotool key alt+f
    wait_for "File menu" menu_opened
    xdotool key "$1"
    wait_for "end of the File menu" gone "$menu"
}

has_caption() { [ "$(title_of "$main")" = "$1" ]; }

# Fails the run at once when a window (a message box) stands beside the main
# one, rather than waiting for an outcome that will not come.
alone() {
    local in_way
    in_way=$(others)
    [ -z "$in_way" ] || fail "a window came up instead: $in_way"
}

# --- File > Open, the path typed into the dialog's file name box.
file_menu o
wait_for "Open dialog" titled "Open"
dialog=$found
focus "$dialog"
xdotool type --delay 10 "$copy"
xdotool key Return
wait_for "end of the Open dialog" gone "$dialog"
opened() { has_caption "$caption" || { alone && false; }; }
wait_for "caption \"$caption\" after the Open" opened
log "opened $copy"

# --- What is typed into the fields: the focus is where the Open left it.
if [ ${#actions[@]} -gt 0 ]; then
    focus "$main"
    for ((i = 0; i < ${#actions[@]}; i += 2)); do
        case ${actions[i]} in
        --type) xdotool type --delay 20 "${actions[i + 1]}" ;;
        --key) xdotool key --delay 20 ${actions[i + 1]} ;;
        esac
    done
    log "typed: ${actions[*]}"
fi

# --- File > Save: the set came from a file, so it is written there without a
# dialog, by a rename (a new inode). A message box instead is a failure.
inode=$(stat -c %i "$copy")
saved() { [ "$(stat -c %i "$copy" 2>/dev/null)" != "$inode" ] || { alone && false; }; }
file_menu s
wait_for "save into $copy" saved
has_caption "$caption" || fail "caption \"$(title_of "$main")\" after the Save, not \"$caption\""
log "saved"

# --- A change after the Save, which leaves the set modified.
if [ -n "$edit" ]; then
    focus "$main"
    xdotool key --delay 20 $edit
    log "edited: $edit"
fi

ended() { ! running; }
if [ -z "$close_box" ]; then
    # --- File > Quit: the program ends at once.
    file_menu q
    wait_for "end of the program" ended
    log "quit"
else
    # --- The close box, as a window manager passes it on: the save-changes
    # question each time, answered by the next key.
    answers=($close_box)
    for ((i = 0; i < ${#answers[@]}; i++)); do
        alone
        "$wm_delete" "$main" || fail "cannot send WM_DELETE_WINDOW to window $main"
        wait_for "save-changes question \"Confirmation\" after the close box" titled "Confirmation"
        question=$found
        log "close box: the question came"
        focus "$question"
        xdotool key "${answers[i]}"
        wait_for "end of the question" gone "$question"
        if ((i + 1 < ${#answers[@]})); then
            running || fail "the program ended after ${answers[i]}"
            visible "$main" || fail "the main window went after ${answers[i]}"
            log "answered ${answers[i]}: still running"
        fi
    done
    wait_for "end of the program after ${answers[-1]}" ended
    log "answered ${answers[-1]}: ended"
fi
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# --- The bytes, and nothing else left beside them (no temporary file).
if ! cmp -s "$expected" "$copy"; then
    echo "--- expected ($expected) against saved ($copy), ^M is CR:"
    diff <(cat -A "$expected") <(cat -A "$copy")
    fail "the saved file differs from the expected one"
fi
left=$(ls -A "$work/files")
[ "$left" = "$name" ] || fail "the files folder holds more than the saved file: $left"
settings="$work/config/Sunvane/Sunvane.conf"
grep -qx 'Run=1' "$settings" 2>/dev/null && grep -qx '\[Option\]' "$settings" ||
    fail "after the tip, $settings has no [Option] Run=1: $(cat "$settings" 2>&1)"
log "PASS: $name saved as expected"
