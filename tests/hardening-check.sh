#!/bin/sh
# Checks the built program for Debian's standard hardening.
#
# Fortify: the compiler guards only those calls whose buffer size it knows at
# compile time, and the program makes none (its memcpy and memmove come from
# std::string and Qt with run-time sizes), so hardening-check would report it
# unprotected whatever the flags; instead every object's compile command must
# carry _FORTIFY_SOURCE=2. Control-flow protection is not part of bookworm's
# default hardening: Debian's own start-up objects lack its note.
set -eu
program=$1
compile_commands=$2

hardening-check --nofortify --nocfprotection "$program"
if grep '"command"' "$compile_commands" | grep -v -e '-D_FORTIFY_SOURCE=2'; then
    echo "compiled without -D_FORTIFY_SOURCE=2" >&2
    exit 1
fi
