#!/usr/bin/env bash
# The real program in a real X server: Help > User Manual, given from the keyboard,
# opens the manual window with its client area of 8955 x 5385 twips (597 x 359 pixels at
# 96 dots per inch); giving the command again opens no second window.
# Usage: e2e_usermanual.sh TARVIK_EXECUTABLE USER_MANUAL
set -euo pipefail

tarvik=$1
manual=$2
work=$(mktemp -d)
xvfb_pid=
app_pid=

cleanup() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits up to 60 s for one visible window with exactly this title; prints its id.
wait_for_window() {
    local title=$1 ids
    for _ in $(seq 1 600); do
        ids=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null || true)
        if [ -n "$ids" ]; then
            echo "$ids" | head -n 1
            return 0
        fi
        sleep 0.1
    done
    return 1
}

visible_windows() {
    xdotool search --onlyvisible --class '^tarvik$' 2>/dev/null | sort
}

# Gives Help > User Manual to the main window from the keyboard: Alt+H, and once the
# menu shows, U. Returns when the menu has closed again.
user_manual_command() {
    local main=$1 before menu
    before=$(visible_windows)
    for _ in 1 2 3; do
        xdotool windowfocus --sync "$main"
        xdotool key --clearmodifiers alt+h
        for _ in $(seq 1 100); do
            menu=$(comm -13 <(echo "$before") <(visible_windows) | head -n 1)
            if [ -n "$menu" ]; then
                xdotool key --clearmodifiers u
                for _ in $(seq 1 600); do
                    visible_windows | grep -qx "$menu" || return 0
                    sleep 0.1
                done
                fail "the Help menu did not close"
            fi
            sleep 0.1
        done
    done
    fail "the Help menu did not open"
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 300); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"
unset QT_QPA_PLATFORM

# A folder of its own, as the program keeps its settings file beside itself and finds
# its manual in the folder it starts in.
mkdir "$work/app"
cp "$tarvik" "$manual" "$work/app/"
(cd "$work/app" && exec ./tarvik) >"$work/tarvik.log" 2>&1 &
app_pid=$!

main=$(wait_for_window " Tarvik - Print Preview") || fail "the main window did not show"
user_manual_command "$main"
manual_window=$(wait_for_window "Tarvik User Manual") || fail "Help > User Manual showed no manual"
geometry=$(xdotool getwindowgeometry "$manual_window" | sed -n 's/ *Geometry: //p')
[ "$geometry" = "597x359" ] || fail "the manual window's client area is $geometry, not 597x359"

user_manual_command "$main"
# Time for a second window, were there one, to map.
sleep 1
count=$(xdotool search --onlyvisible --name "^Tarvik User Manual\$" | wc -l)
[ "$count" -eq 1 ] || fail "$count manual windows after the second command"
kill -0 "$app_pid" || fail "the program ended: $(cat "$work/tarvik.log")"
echo "PASS: the manual opens once, at 597x359 pixels"
