#!/bin/bash
# End to end under wine, with DLLs beside a program allowed to stand in for the system's: the
# driver remover is copied into a folder of its own with a stand-in beside it of every DLL it
# imports and of those the system loads for it as it runs (the visual styles, COM's proxies), as
# someone could drop them into a downloads folder; it shows its window as always and none of them
# is loaded.
#   planted-dlls.sh <objdump> <EffacePiloteORVEXPCI.exe> <planted.dll> <window_probe.exe> <folder for the screenshots>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
objdump=$1
program=$(realpath "$2")
planted=$(realpath "$3")
probe=$(realpath "$4")
shots=$5
source "$here/common.sh"

folder=$(mktemp -d)
trap 'stop; rm -rf "$folder"' EXIT
cp "$program" "$folder/"
imports=$("$objdump" -p "$program" | sed -n 's/^\tDLL Name: //p')
[ -n "$imports" ] || fail "no import table read from $program"
names="$imports
uxtheme.dll
actxprxy.dll"
for dll in $names; do cp "$planted" "$folder/$dll"; done
# Wine's own DLLs otherwise always win over files beside the program. Windows takes its known DLLs
# from its system folder whatever the search order says; wine, told to prefer the files, would
# not: those stay wine's.
known=$(grep -v '^#' "$here/../known-dlls.txt")
native=$(tr '[:upper:]' '[:lower:]' <<<"$names" | grep -vxF "$known" | sed 's/\.dll$//' | paste -sd ,)
WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}$native=n,b" \
  wine "$folder/$(basename "$program")" >/dev/null 2>&1 &
pid=$!

red_warning_shown() {
  convert "$shot" -crop "${cw}x$ch+$cx+$cy" +repage -format %c histogram:info:- | grep -q "#FF0000 "
}
# A program that a stand-in stopped never shows its window: the marks left say why.
shown=false
if rect=$(wine "$probe" " Effacement du pilote ORVEX-PCI" 2>/dev/null | tr -d '\r'); then
  read -r cx cy cw ch <<<"$rect"
  shown=true
  what="the remover's window never showed its red warning"
  until_seen red_warning_shown
  save "planted-dlls-remover"
fi
loaded=$(cd "$folder" && find . -name '*.loaded' -printf '%f\n' | sed 's/\.loaded$//' | paste -sd ' ')
[ -z "$loaded" ] || fail "loaded from beside the remover: $loaded"
$shown || fail "the remover showed no window"
echo "PASS: none of $(paste -sd ' ' <<<"$names") loaded from beside the remover (wine told to prefer $native)"
