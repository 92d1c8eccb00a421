#!/usr/bin/env bash
# Fails when tarnwick.exe imports a function outside the list of what the oldest supported
# system exports: such an exe would not even load there.
# usage: imports.sh OBJDUMP EXE LIST
set -euo pipefail
objdump=${1:?objdump} exe=${2:?exe} list=${3:?list}
imports=$("$objdump" -p "$exe" | sed -n '/The Import Tables/,/^The /p' |
    awk '/DLL Name:/ { dll = toupper($3) } /^\t[0-9a-f]+\t +[0-9]+ +[A-Za-z_]/ { print dll " " $3 }' | sort -u)
[ -n "$imports" ] || { echo "FAIL: no import table read from $exe" >&2; exit 1; }
allowed=$(grep -v '^#' "$list" | grep -v '^$' | sort -u)
extra=$(comm -23 <(echo "$imports") <(echo "$allowed"))
if [ -n "$extra" ]; then
    echo "FAIL: imports the oldest supported system lacks (or not yet listed):" >&2
    echo "$extra" >&2
    exit 1
fi
echo "imports: $(echo "$imports" | wc -l) functions, all on the list"
