#!/bin/bash
# Installs the program with its installer under Wine, silently, as an
# administrator's script does, and uninstalls it again: for the current user
# into the default folder, and for all users into a folder of /D=. Each time
# it checks the installed files, the Start-menu entry, the entry in the
# installed-programs list, that the Start-menu entry opens the program's
# window, and that uninstalling leaves none of them behind.
# InstallerTest.sh RUN-IN-WINE SETUP.exe PROGRAM.exe VERSION, on an X display.
set -euo pipefail
source "$(dirname "$0")/wine-window.sh"
run_in_wine=$1
setup=$2
program=$3
version=$4

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Trinaerzahlen'
# Switches, the folder the program goes to, and where its entries go.
cases=(
    "|%LOCALAPPDATA%\Programs\Trinärzahlen|HKCU|%APPDATA%"
    "/AllUsers /D=C:\Schule\Lern Programme\Trinärzahlen|C:\Schule\Lern Programme\Trinärzahlen|HKLM|%ProgramData%"
)

# A new prefix each time. Its server stays from the end of the set-up to
# the end of the test, or a minute after a killed run: a Wine call that starts
# the server would otherwise wait for it to stop, and the services of the
# set-up's own session fail to start RpcSs, which costs the uninstaller ten
# seconds. Wine's menu builder, which copies Start-menu entries into the
# Linux desktop's menu, is off, and what it does while the prefix is set up
# stays beside the prefix.
export WINEPREFIX=$PWD/installer-prefix XDG_DATA_HOME=$PWD/installer-xdg/data XDG_CONFIG_HOME=$PWD/installer-xdg/config
rm -rf "$WINEPREFIX" "$PWD/installer-xdg"
trap 'wineserver -k 2>/dev/null || true' EXIT
"$run_in_wine" reg add 'HKCU\Software\Wine\DllOverrides' /v winemenubuilder.exe /d '' /f >/dev/null
wineserver -w
wineserver -p60 >/dev/null 2>&1

fail() {
    echo "$*" >&2
    exit 1
}

# Windows' variables and paths as the prefix has them; reg prints in the
# console's code page, which is 437 in run-in-wine's locale.
expand() {
    local text=$1 name value
    while [[ $text =~ %([A-Za-z]+)% ]]; do
        name=${BASH_REMATCH[1]}
        value=$("$run_in_wine" cmd /c echo "%$name%")
        text=${text//%$name%/$value}
    done
    echo "$text"
}
unix_path() {
    local path=${1#[Cc]:\\}
    echo "$WINEPREFIX/drive_c/${path//\\//}"
}
registry_values() {
    "$run_in_wine" reg query "$1\\$uninstall_key" 2>/dev/null | iconv -f CP437 -t UTF-8
}
uninstaller_copy_runs() {
    grep -qsz '\\~nsu[0-9A-Za-z]*\.tmp\\Un\.exe' /proc/[0-9]*/cmdline
}
# Every file and folder in the prefix that carries the program's name.
named_files() {
    find "$WINEPREFIX/drive_c" -iname '*trin*rzahlen*' | sort
}

setup_path=$("$run_in_wine" winepath -w "$setup")
for entry in "${cases[@]}"; do
    IFS='|' read -r switches folder root menu <<<"$entry"
    folder=$(expand "$folder")
    shortcut="$(expand "$menu")\Microsoft\Windows\Start Menu\Programs\Trinärzahlen.lnk"
    other_root=$([ "$root" = HKCU ] && echo HKLM || echo HKCU)
    echo "== setup /S $switches"

    # /D= takes the rest of the command line unquoted, as cmd passes it on.
    "$run_in_wine" cmd /c "$setup_path /S $switches" || fail "the installer ended with status $?"

    [ "$(ls "$(unix_path "$folder")" 2>/dev/null)" = $'Uninstall.exe\ntrinaerzahlen.exe' ] ||
        fail "$folder holds: $(ls "$(unix_path "$folder")" 2>&1 | tr '\n' ' ')"
    cmp "$program" "$(unix_path "$folder")/trinaerzahlen.exe" || fail "the installed program is not the one built"
    expected=$(printf '%s\n' "$(unix_path "$folder")" "$(unix_path "$folder")/trinaerzahlen.exe" \
        "$(unix_path "$shortcut")" | sort)
    [ "$(named_files)" = "$expected" ] || fail "named files: $(named_files), not $expected"
    echo "installed into $folder, with $shortcut"

    values=$(registry_values "$root") || fail "no $root\\$uninstall_key"
    echo "$values"
    declare -A entries=()
    while IFS= read -r line; do
        [[ $line =~ ^\ {4}([A-Za-z]+)\ {4}REG_[A-Z]+\ {4}(.*)$ ]] && entries[${BASH_REMATCH[1]}]=${BASH_REMATCH[2]}
    done <<<"$values"
    mode=$([ "$root" = HKLM ] && echo AllUsers || echo CurrentUser)
    for expectation in "DisplayName=Trinärzahlen" "DisplayIcon=$folder\trinaerzahlen.exe,0" \
        "DisplayVersion=$version" "Publisher=Trinärzahlen" "InstallLocation=$folder" \
        "UninstallString=\"$folder\Uninstall.exe\" /$mode" "QuietUninstallString=\"$folder\Uninstall.exe\" /$mode /S"; do
        name=${expectation%%=*}
        [ "${entries[$name]:-}" = "${expectation#*=}" ] ||
            fail "$name is \"${entries[$name]:-}\", not \"${expectation#*=}\""
    done
    ! registry_values "$other_root" >/dev/null || fail "an entry under $other_root as well"

    # The Start-menu entry opens the installed program, which closes as Windows
    # closes a program for the task manager. What `start` returns for a
    # shortcut differs between Wine releases (Debian 13's says 4), so the
    # program's own status is checked where it is started directly.
    "$run_in_wine" start /wait /unix "$(unix_path "$shortcut")" &
    started=$!
    window=$(wine_window 60) ||
        fail "the Start-menu entry showed no window titled Trinärzahlen"
    process=$(xdotool getwindowpid "$window")
    command=$(tr '\0' ' ' <"/proc/$process/cmdline" | sed 's/ *$//')
    [[ $command == "$folder\\trinaerzahlen.exe"* ]] || fail "the window is of $command"
    "$run_in_wine" taskkill /im trinaerzahlen.exe >/dev/null
    # Until its process is gone, Wine keeps the program's file open.
    for _ in $(seq 200); do kill -0 "$process" 2>/dev/null || break; sleep 0.1; done
    ! kill -0 "$process" 2>/dev/null || fail "the program still runs 20 s after it was asked to close"
    wait "$started" || true
    echo "the Start-menu entry opened the window of $command and it closed"

    # The uninstaller runs a copy of itself from the temporary folder and
    # returns at once: the uninstall is done when that copy has ended.
    [[ ${entries[QuietUninstallString]} =~ ^\"([^\"]+)\"\ (.*)$ ]]
    read -r -a arguments <<<"${BASH_REMATCH[2]}"
    "$run_in_wine" "${BASH_REMATCH[1]}" "${arguments[@]}" || fail "the uninstaller ended with status $?"
    for _ in $(seq 600); do uninstaller_copy_runs || break; sleep 0.1; done
    ! uninstaller_copy_runs || fail "the uninstaller still runs after 60 s"

    [ ! -e "$(unix_path "$folder")" ] || fail "$folder is left: $(ls -A "$(unix_path "$folder")" | tr '\n' ' ')"
    [ -z "$(named_files)" ] || fail "left behind: $(named_files)"
    ! registry_values "$root" >/dev/null || fail "$root\\$uninstall_key is left"
    echo "uninstalled: no file, shortcut or entry in the installed-programs list is left"
done

for hive in HKLM HKCU; do
    "$run_in_wine" reg export $hive "$PWD/installer-$hive.reg" /y >/dev/null
    left=$(iconv -f UTF-16 -t UTF-8 "installer-$hive.reg" | grep -i 'trin\(ae\|ä\)rzahlen') &&
        fail "the registry still names the program: $left"
done
echo "and no registry key or value names the program"
