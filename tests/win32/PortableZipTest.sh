#!/bin/sh
# Checks that the portable zip holds the program alone, byte for byte, in a
# folder named as the zip: PortableZipTest.sh CMAKE ZIP PROGRAM.exe
set -eu
cmake=$1
zip=$2
program=$3

folder=$(basename "$zip" .zip)
listing=$("$cmake" -E tar tf "$zip")
if [ "$listing" != "$folder/trinaerzahlen.exe" ]; then
    echo "$zip holds: $listing" >&2
    exit 1
fi
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
(cd "$unpacked" && "$cmake" -E tar xf "$zip")
cmp "$program" "$unpacked/$folder/trinaerzahlen.exe"
echo "$zip: $listing, $(stat -c %s "$zip") bytes"
