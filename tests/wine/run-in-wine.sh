#!/bin/bash
# Runs a Windows program through Wine: run-in-wine.sh PROGRAM [ARGUMENT...]
# in the prefix that WINEPREFIX names, which is set up on first use. Its
# standard output comes without the carriage returns of Windows' text mode,
# as test runners that parse it expect.
set -euo pipefail
: "${WINEPREFIX:?names the Wine prefix to run in}"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine takes the Windows locale and the encoding of its X window titles from
# the Unix locale: the same one whoever runs it.
export LC_ALL=C.UTF-8

# The 64-bit loader: Debian keeps it off the PATH, beside the 32-bit one.
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine)

# Wine draws the designed fonts with Liberation's metric twins only when
# told to; otherwise "Courier New" comes out proportional.
font_replacements=("Courier New=Liberation Mono" "Times New Roman=Liberation Serif")

set_up_prefix() {
    "$wine" wineboot --init
    local replacement
    for replacement in "${font_replacements[@]}"; do
        "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${replacement%%=*}" /d "${replacement#*=}" /f
    done
    # The services the set-up started must be gone first: otherwise the first
    # program to use COM waits ten seconds for one of them.
    wineserver -w
}

# Parallel tests share the prefix: the first sets it up while the others wait.
ready=$WINEPREFIX/.set-up
if [ ! -e "$ready" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec 9>"$WINEPREFIX.lock"
    flock 9
    if [ ! -e "$ready" ]; then
        set_up_prefix >"$WINEPREFIX.log" 2>&1 9>&-
        touch "$ready"
    fi
    exec 9>&-
fi

"$wine" "$@" | tr -d '\r'
exit "${PIPESTATUS[0]}"
