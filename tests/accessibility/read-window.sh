#!/bin/sh
# Starts the accessibility bus and the program, clicks position 7 with the X
# pointer and reads the window through AT-SPI. Run inside dbus-run-session
# under an X server.
set -eu
program=$1
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
trap 'kill $pid $bus 2>/dev/null || true' EXIT
timeout 30 xdotool search --sync --onlyvisible --class trinaerzahlen >/dev/null
xdotool mousemove $((174 + 24 + 1200 - 40 * 7 + 15)) 348 click 1
/usr/bin/python3 "$(dirname "$0")/ReadWindow.py"
