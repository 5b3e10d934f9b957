#!/bin/sh
# Checks that the Windows program is a self-contained 64-bit GUI program:
# check-executable.sh OBJDUMP PROGRAM.exe
# PE32+ for x86-64, the GUI subsystem, the program's icon, under 1 MB, and
# imports only of DLLs that every Windows has: no C++ runtime, libgcc or
# winpthread DLL beside it.
set -eu
objdump=$1
program=$2

headers=$("$objdump" -p "$program")
failed=0
fail() {
    echo "$program: $*" >&2
    failed=1
}

echo "$headers" | grep -q 'file format pei-x86-64' || fail "not an x86-64 PE file"
echo "$headers" | grep -q '^Magic.*(PE32+)' || fail "not PE32+"
echo "$headers" | grep -q '^Subsystem.*(Windows GUI)' || fail "not a GUI program: $(echo "$headers" | grep '^Subsystem')"
# Resource type 14 is an icon group, at the top level of the resource tree.
echo "$headers" | grep -q '^[0-9a-f]*   Entry: ID: 0x00000e,' || fail "has no icon"

size=$(stat -c %s "$program")
echo "$program: $size bytes"
[ "$size" -lt 1000000 ] || fail "is $size bytes, not under 1 MB"

for dll in $(echo "$headers" | sed -n 's/^\tDLL Name: //p' | tr '[:upper:]' '[:lower:]'); do
    echo "imports $dll"
    case $dll in
    kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | comdlg32.dll | shell32.dll | shlwapi.dll | \
        advapi32.dll | ole32.dll | oleaut32.dll | oleacc.dll | uxtheme.dll | dwmapi.dll | imm32.dll | \
        msimg32.dll | version.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-crt-*.dll) ;;
    *) fail "imports $dll, which Windows does not come with" ;;
    esac
done
exit $failed
