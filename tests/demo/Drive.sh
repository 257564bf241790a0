#!/usr/bin/env bash
# Drives the real demo program in a virtual X display, as a person would with keys and the mouse: search and
# pick a preset in the browser, edit it in the preset dialog, save it under a new name, restart the program
# and find the saved preset again.
# Usage: Drive.sh DEMO_PROGRAM WORK_FOLDER
set -euo pipefail

demo=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
data=$work/data
log=$data/logs/tevrin-demo.INFO

fail() {
    echo "Drive: $*" >&2
    [ -f "$log" ] && tail -n 20 "$log" >&2
    exit 1
}

# A display of its own, on the first free number.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $(jobs -p) 2> /dev/null || true' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$work/display")
export QT_QPA_PLATFORM=xcb

source "$(dirname "$0")/Window.sh"
KEYS_LOG=$log

# Waits until the program reports this preset as the current one.
expect_current() {
    for _ in $(seq 100); do
        grep -q "The current preset is $1" "$log" 2> /dev/null && return
        sleep 0.1
    done
    fail "the current preset is not $1"
}

start() {
    "$demo" --data-dir "$data" > "$work/demo-$1.out" 2>&1 &
    demo_pid=$!
}

quit() {
    xdotool key ctrl+q
    wait "$demo_pid" || fail "the program ended with status $?: $(cat "$work/demo-$1.out")"
}

start first
main=$(window "Tevrin demo")
xdotool key alt+c
window "^Form$" > /dev/null
xdotool type --delay 20 vertical
xdotool key Down Return
expect_current "phone-vertical: Phone, vertical video"

window "Tevrin demo" > /dev/null
xdotool key alt+e
dialog=$(window "MP4 Settings")
# The video bitrate, in kbps.
xdotool mousemove --window "$dialog" 277 296 click --repeat 3 1
xdotool type --delay 20 5500
xdotool key Tab ctrl+shift+s
window "Save Preset As" > /dev/null
xdotool key ctrl+a
xdotool type --delay 20 "Driven preset"
xdotool key Return
closed "Save Preset As"
window "MP4 Settings" > /dev/null
xdotool key Escape
closed "MP4 Settings"
window "Tevrin demo" > /dev/null
quit first

saved=$(grep -l '"name": "Driven preset"' "$data"/presets/*.json) || fail "no preset file holds the saved preset"
grep -q '"bitrate": 5500000' "$saved" || fail "the saved preset lost the edited bitrate: $(cat "$saved")"

start second
window "Tevrin demo" > /dev/null
xdotool key alt+c
window "^Form$" > /dev/null
xdotool type --delay 20 "Driven"
xdotool key Down Return
expect_current "user-[^:]*: Driven preset"
window "Tevrin demo" > /dev/null
quit second
echo "Drive: the saved preset was found again after a restart"
