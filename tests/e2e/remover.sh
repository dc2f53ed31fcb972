#!/bin/bash
# shellcheck disable=SC2034  # set for the sourced helpers
# End to end: the real driver remover in an X window, driven by the mouse and the keyboard as a
# person would. On Linux there is no registry and no drive c:, so the removal finds nothing and
# says "Pilote effacé".
#   remover.sh <program> [<folder for the screenshots>]
set -euo pipefail

program=$(realpath "$1")
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"

title=$(basename "$program")
title=${title%.*}
pid=
shot=  # no working screenshot here: only saved ones
source "$(dirname "$0")/screen.sh"
# A private X server whose display number Xvfb itself chooses: tests running alongside never
# share one.
work=$(mktemp -d) xvfb=''
end_remover_run() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
  return 0
}
trap end_remover_run EXIT
start_xserver

# The id of the window whose title is exactly $1, waiting up to 10 s for it.
window() {
  # Only once it is viewable: the focus cannot be given to a window not yet mapped.
  local found
  found=$(find_window --onlyvisible "^$1\$")
  [ -n "$found" ] || fail "no window \"$1\""
  echo "$found"
}


# Starts the program, clicks its button and answers the confirmation with key $1.
start_and_confirm() {
  "$program" &
  pid=$!
  main=$(window " Effacement du pilote ORVEX-PCI")
  xdotool windowfocus --sync "$main"
  sleep 0.5  # the first frame
  import -window root "$shots/$2-window.png"
  # The button's centre: it lies at 32, 152, 241 x 41 in the client area.
  xdotool mousemove --window "$main" 152 172 click 1
  confirmation=$(window "Confirmation")
  xdotool windowfocus --sync "$confirmation"
  sleep 0.5
  import -window root "$shots/$2-confirmation.png"
  xdotool key "$1"
}

# "&Oui" (the default button, Enter) removes, says "Pilote effacé" under the program's title, and
# only once that box is answered does the program end.
start_and_confirm Return oui
box=$(window "$title")
xdotool windowfocus --sync "$box"
sleep 0.5
import -window root "$shots/oui-message.png"
kill -0 "$pid" 2>/dev/null || fail "the program ended before its message was answered"
[ -z "$(xdotool search --name '^Erreur$' || true)" ] || fail "an error box appeared"
xdotool key Return
expect_exit "\"Pilote effacé\" was answered"

# "&Non" (Escape) ends the program with no further box.
start_and_confirm Escape non
expect_exit "the confirmation was answered \"Non\""

echo "PASS: screenshots in $shots"
