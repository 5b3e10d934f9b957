#!/bin/sh
# Builds the Debian package, unpacks it into a scratch root and starts the
# program installed there: its window must appear with its title. The package
# must recommend Qt's Wayland platform, which Wayland desktops need.
set -eu
cpack_config=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack -G DEB --config "$cpack_config" -B "$scratch/package" >/dev/null
dpkg -x "$scratch"/package/trinaerzahlen_*.deb "$scratch/root"
dpkg-deb -f "$scratch"/package/trinaerzahlen_*.deb Recommends | grep -qw qt6-wayland
test -f "$scratch/root/usr/share/applications/de.trinaerzahlen.Trinaerzahlen.desktop"
test -f "$scratch/root/usr/share/icons/hicolor/32x32/apps/de.trinaerzahlen.Trinaerzahlen.png"

"$scratch/root/usr/bin/trinaerzahlen" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --class trinaerzahlen | head -n 1)
title=$(xdotool getwindowname "$window")
kill "$pid"
[ "$title" = "Trinärzahlen" ] || { echo "window title: $title" >&2; exit 1; }
