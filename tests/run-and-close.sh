#!/bin/sh
# Starts the program, clicks digits, the reset and then the close button with
# the X pointer, and expects the program to end by itself with status 0.
# Under the sanitizers a leak or an error at any point makes that status fail.
set -eu
program=$1

"$program" &
pid=$!
timeout 30 xdotool search --sync --onlyvisible --class trinaerzahlen >/dev/null

# The window stands at 174, 203; the digit row's buttons at y 348 on screen.
for position in 0 0 7 29 13; do
    xdotool mousemove $((174 + 24 + 1200 - 40 * position + 15)) 348 click 1
done
xdotool mousemove $((174 + 912 + 16 + 80)) 583 click 1    # Wiederholen
xdotool mousemove $((174 + 912 + 192 + 80)) 583 click 1   # Schließen

status=0
timeout 30 sh -c "while kill -0 $pid 2>/dev/null; do sleep 0.1; done" || { kill $pid; echo "still running" >&2; exit 1; }
wait $pid || status=$?
exit $status
