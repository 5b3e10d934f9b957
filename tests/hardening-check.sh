#!/bin/sh
# Checks the built program for Debian's standard hardening.
#
# Fortify: the compiler guards only those calls whose buffer size it knows at
# compile time, and the program makes none (its memcpy and memmove come from
# std::string and Qt with run-time sizes), so hardening-check would report it
# unprotected whatever the flags; instead every object's compile command must
# carry _FORTIFY_SOURCE=2. Control-flow protection: Debian's own start-up
# objects (12 and 13 alike) lack its note, so no program can show it; every
# compile command must carry -fcf-protection instead. Branch protection is AArch64's, yet Debian 13's
# hardening-check asks every architecture for it.
set -eu
program=$1
compile_commands=$2

skip="--nofortify --nocfprotection"
if hardening-check --help | grep -q -e --nobranchprotection; then
    skip="$skip --nobranchprotection"
fi
hardening-check $skip "$program"
for flag in -D_FORTIFY_SOURCE=2 -fcf-protection; do
    if grep '"command"' "$compile_commands" | grep -v -e "$flag"; then
        echo "compiled without $flag" >&2
        exit 1
    fi
done
