#!/bin/bash
# Where no X display can be opened, a Linux program says so, naming the display it tried, in one
# French line on standard error, and ends with status 1: it never goes on without a window,
# waiting for clicks that cannot come.
#   no-display.sh <program>
set -uo pipefail

program=$(realpath "$1")
title=$(basename "$program")
title=${title%.*}
# A display no server answers: its socket is not there.
absent=:987
if [ -e /tmp/.X11-unix/X987 ]; then
  echo "FAIL: a server listens at $absent, which this test needs absent" >&2
  exit 1
fi

faults=0
# Runs the program with DISPLAY set to $1 (unset when empty) and wants the line $2 alone.
expect_said() {
  local display=$1 expected=$2 said status
  local unset=(-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)
  if [ -n "$display" ]; then
    said=$(env "${unset[@]}" DISPLAY="$display" timeout 20 "$program" 2>&1 >/dev/null)
  else
    said=$(env "${unset[@]}" -u DISPLAY timeout 20 "$program" 2>&1 >/dev/null)
  fi
  status=$?
  local case="DISPLAY ${display:-unset}"
  if [ "$status" -eq 124 ]; then
    echo "FAIL ($case): still running after 20 s, without a display" >&2
    faults=$((faults + 1))
  elif [ "$status" -ne 1 ]; then
    echo "FAIL ($case): ended with status $status, not 1" >&2
    faults=$((faults + 1))
  fi
  if [ "$said" != "$expected" ]; then
    printf 'FAIL (%s): standard error said\n%s\ninstead of\n%s\n' "$case" "$said" "$expected" >&2
    faults=$((faults + 1))
  fi
}

expect_said "" "$title : Impossible d'ouvrir un affichage : DISPLAY n'est pas défini."
expect_said "$absent" "$title : Impossible d'ouvrir l'affichage « $absent »."
[ "$faults" -eq 0 ] && echo "no display: $title said so and ended"
exit $((faults > 0))
