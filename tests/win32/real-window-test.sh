#!/bin/bash
# Runs the Windows program under Wine on this X display and uses it as a user
# does: clicks digit buttons with the X pointer, reads the indicators' colours
# off the screen, and closes the window with "Schließen", expecting the
# program to end by itself with status 0.
# real-window-test.sh RUN-IN-WINE PROGRAM.exe, with WINEPREFIX set.
set -euo pipefail
source "$(dirname "$0")/wine-window.sh"
run_in_wine=$1
program=$2

# The designed window's outer bounds, and the controls from the corner of
# its client area.
window_bounds=(174 203 1328 511)
group_box1=(24 40)
close_button_centre=($((912 + 192 + 80)) $((344 + 24 + 12)))
# Digit p's column starts 1200 - 40 p to the right of GroupBox1's corner;
# its indicator (30 x 15) is 60 down, its button (30 x 30) 90 down.
column_centre() { echo $((group_box1[0] + 1200 - 40 * $1 + 15)); }
indicator_centre_y=$((group_box1[1] + 60 + 7))
button_centre_y=$((group_box1[1] + 90 + 15))

digit_colours=("128,128,128" "0,255,255" "0,255,0")
# Position 1 is clicked twice in quick succession, a double click.
clicks=(0 1 1 29)
digits_after_clicks=("0=1" "1=2" "29=1")

fail() {
    import -window root real-window.png
    echo "$*; the screen is in $PWD/real-window.png" >&2
    exit 1
}

trap 'wineserver -k 2>/dev/null || true' EXIT
"$run_in_wine" "$program" &
program_pid=$!

# The first run sets up the prefix as well.
window=$(wine_window 90) || fail "no window titled Trinärzahlen"

# Wine leaves the frame to a window manager, and there is none: the X window
# is the client area. Its frame is as wide on the left, right and bottom, so
# the designed outer bounds tell where the client area must stand.
eval "$(xdotool getwindowgeometry --shell "$window")"
border=$(((window_bounds[2] - WIDTH) / 2))
if [ "$X" -ne $((window_bounds[0] + border)) ] || [ $((Y + HEIGHT + border)) -ne $((window_bounds[1] + window_bounds[3])) ]; then
    fail "client area ${WIDTH}x$HEIGHT at $X,$Y does not fit the outer bounds ${window_bounds[*]}"
fi

read -r screen_width _ < <(xdotool getdisplaygeometry)
pixel() {
    od -An -tu1 -j $((($2 * screen_width + $1) * 3)) -N 3 screen.rgb | awk '{ print $1 "," $2 "," $3 }'
}
# One "r,g,b" line per position, read off a screenshot.
indicator_colours() {
    import -window root -depth 8 rgb:screen.rgb
    local position
    for position in $(seq 0 29); do
        pixel $((X + $(column_centre "$position"))) $((Y + indicator_centre_y))
    done
}
# expected_colours POSITION=DIGIT...: every other position shows 0.
expected_colours() {
    local -a digits=()
    local digit position
    for digit; do digits[${digit%=*}]=${digit#*=}; done
    for position in $(seq 0 29); do
        echo "${digit_colours[${digits[position]:-0}]}"
    done
}
# Polls, since Wine repaints asynchronously.
wait_for_indicators() {
    local expected actual
    expected=$(expected_colours "$@")
    for _ in $(seq 50); do
        actual=$(indicator_colours)
        [ "$actual" = "$expected" ] && return
        sleep 0.2
    done
    fail "indicators differ:$(paste -d ' ' <(seq 0 29) <(echo "$actual") <(echo "$expected") |
        awk '$2 != $3 { printf "%s position %s shows %s, not %s", separator, $1, $2, $3; separator = ";" }')"
}

wait_for_indicators
for position in "${clicks[@]}"; do
    xdotool mousemove $((X + $(column_centre "$position"))) $((Y + button_centre_y)) click 1
done
wait_for_indicators "${digits_after_clicks[@]}"

xdotool mousemove $((X + close_button_centre[0])) $((Y + close_button_centre[1])) click 1
for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then fail "still running 10 s after Schließen"; fi
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "ended with status $status"
echo "started, showed the clicks ${clicks[*]} and closed with status 0"
