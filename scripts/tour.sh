#!/usr/bin/env bash
# Runs the launcher on the current display, takes a screenshot of each page once it shows, then
# quits it. Every wait is bounded; whatever does not come is said, and the status is then 1.
# Usage: scripts/tour.sh path/to/Install output-folder
set -euo pipefail
install=$1 out=$2
mkdir -p "$out"
"$install" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
fail() {
  echo "tour: $*" >&2
  import -window root "$out/failure.png" 2>/dev/null && echo "tour: screen as it was: $out/failure.png" >&2
  exit 1
}

# Polled rather than with xdotool's --sync, which can end on an X error when a window it looks at
# vanishes meanwhile (the portable launcher's first process, say).
win=
for _ in $(seq 50); do
  win=$(xdotool search --name "^ NORDALE - Installations\$" 2>/dev/null | head -n 1 || true)
  [ -n "$win" ] && break
  sleep 0.2
done
[ -n "$win" ] || fail "the launcher's window did not appear within 10 s"
read -r width height < <(xdotool getdisplaygeometry)

# Two pixels of the screen tell the page: at 20,20 the home page's dark background or the software
# page's pale yellow; at 400,600 the green board of the card page's picture (shown unscaled).
pixels() {
  convert x:root -depth 8 -format '%[hex:p{20,20}] %[hex:p{400,600}]' info: 2>/dev/null
}
dark() { [[ $1 =~ ^[0-3][0-9A-F][0-3][0-9A-F][0-4][0-9A-F]$ ]]; }
green() { [[ $1 =~ ^[0-5][0-9A-F][6-9A-F][0-9A-F][0-7][0-9A-F]$ ]]; }
home() { dark "$1" && ! green "$2"; }
software() { [ "$1" = FFFCD2 ]; }
card() { dark "$1" && green "$2"; }
# shot <name> <check>: waits up to 10 s for the page, then saves the screen as <name>.png.
shot() {
  local colour=
  for _ in $(seq 50); do
    colour=$(pixels)
    # shellcheck disable=SC2086  # the two colours as two arguments
    if [ -n "$colour" ] && "$2" $colour; then
      sleep 0.3  # the rest of the page is painted in the same frame; let it reach the screen
      import -window root "$out/$1.png"
      return
    fi
    sleep 0.2
  done
  fail "the page \"$1\" did not show within 10 s (colours at 20,20 and 400,600: ${colour:-none})"
}
click() { xdotool mousemove "$1" "$2" click 1; }
bottom() { click $((width / 2)) $((height * 90 / 100 + 10)); }  # Quitter / Accueil

shot accueil home
click $((width / 2)) $((height / 10 + 60))                 # Logiciels
shot logiciels software
bottom                                                     # Accueil
shot accueil home
click $((width - width / 10 - 62)) $((height / 5 + 60))    # Orvex-PCI
shot orvexpci card
bottom                                                     # Accueil
shot accueil home
bottom                                                     # Quitter
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "the launcher did not end within 10 s of a click on Quitter"
wait "$pid" || fail "the launcher ended with status $?"
trap - EXIT
