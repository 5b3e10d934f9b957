#!/usr/bin/env bash
# ./build.sh run    installs what is missing, builds, and starts Trinärzahlen
# ./build.sh test   installs what is missing, builds, and runs every test
# ./build.sh site   installs what is missing and builds the site for browsers
#                   into build/web/site/, with its zip beside it
# ./build.sh web    the same, and serves the site on http://127.0.0.1:8080/
set -euo pipefail
cd "$(dirname "$0")"

# What the program is built with. Every name is a package of Debian 12 and of Debian 13.
PROGRAM_PACKAGES=(build-essential cmake qt6-base-dev libfontconfig-dev libglib2.0-dev fonts-liberation2)
# What only the tests and benchmarks need on top: GoogleTest, Google Benchmark and
# X's DAMAGE headers, an X server and its pointer for the real-window
# tests, clang with libFuzzer for the fuzz tests, the static checkers, the
# validators of the desktop files, the Debian packaging tools, a Windows
# cross-compiler with GoogleTest's sources, NSIS for its installer, Wine to
# run what it builds and ImageMagick to read the screen, the accessibility bus with a client to
# read the window, and for the other desktops a window manager, Qt's GTK 3 theme,
# weston with Qt's Wayland platform, GNOME's settings schemas, and Python's X
# client; Valgrind counts the benchmarks' instructions.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev libx11-dev libxdamage-dev libxtst-dev
    xvfb xauth xdotool clang libclang-rt-dev clang-tidy cppcheck devscripts
    desktop-file-utils appstream dpkg-dev g++-mingw-w64-x86-64-posix googletest nsis wine wine64 imagemagick
    at-spi2-core python3-pyatspi dbus openbox qt6-gtk-platformtheme gsettings-desktop-schemas weston qt6-wayland python3-xlib orca speech-dispatcher speech-dispatcher-espeak-ng valgrind)
# The site for browsers is built with Emscripten, drawn with the Liberation
# fonts it serves (cut down by fonttools, as WOFF2 with brotli), and served
# by Python's own web server.
WEB_PACKAGES=(cmake make emscripten fonts-liberation2 fonttools node-jsdom python3-brotli python3)
# The browsers it is tested in, Chromium (with the sandbox helper it needs where
# the kernel gives users no namespaces of their own), Firefox and WebKit with its driver,
# the Python clients that drive them, and the X keyboard and X client that zoom
# their windows and read them off the screen.
BROWSER_PACKAGES=(chromium chromium-sandbox firefox-esr webkit2gtk-driver python3-selenium python3-websocket xvfb xauth
    xdotool python3-xlib)

install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" --parallel "$(nproc)"
}

case "${1:-}" in
run)
    install_missing "${PROGRAM_PACKAGES[@]}"
    build program
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "Built build/program/trinaerzahlen, but there is no display to show its window on (DISPLAY is not set)." >&2
        exit 1
    fi
    exec build/program/trinaerzahlen
    ;;
test)
    install_missing "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${BROWSER_PACKAGES[@]}"
    build release
    ctest --preset release --parallel "$(nproc)"
    build debug
    ctest --preset debug --parallel "$(nproc)"
    build fuzz
    ctest --preset fuzz
    build windows
    ctest --preset windows --parallel "$(nproc)"
    build web-check
    ctest --preset web-check
    ;;
site | web)
    install_missing "${WEB_PACKAGES[@]}"
    build web
    echo "The site is in build/web/site/ (copy that folder to any static web host),"
    echo "packed into build/web/trinaerzahlen-*-web.zip."
    [ "$1" = web ] || exit 0
    echo "Serving it on http://127.0.0.1:8080/ until Ctrl+C."
    exec python3 -m http.server 8080 --bind 127.0.0.1 --directory build/web/site
    ;;
*)
    echo "usage: $0 run|test|site|web" >&2
    exit 2
    ;;
esac
