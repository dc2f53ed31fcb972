#!/bin/bash
# Every DLL each program imports is one of the system's known DLLs (known-dlls.txt), read from its
# import table as Windows' loader reads it.
#   known-dlls.sh <objdump> <program.exe>...
set -euo pipefail

objdump=$1
shift
known=$(grep -v '^#' "$(dirname "$0")/known-dlls.txt")
status=0
for program in "$@"; do
  imports=$("$objdump" -p "$program" | sed -n 's/^\tDLL Name: //p' | tr '[:upper:]' '[:lower:]')
  [ -n "$imports" ] || { echo "FAIL: no import table read from $program" >&2; status=1; }
  for dll in $imports; do
    grep -qxF "$dll" <<<"$known" || {
      echo "FAIL: $(basename "$program") imports $dll, which Windows looks for beside it first" >&2
      status=1
    }
  done
done
[ "$status" -eq 0 ] && echo "PASS: only known DLLs in $*"
exit "$status"
