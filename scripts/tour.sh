#!/usr/bin/env bash
# Runs the launcher on the current display, takes a screenshot of each page, then quits it.
# Usage: scripts/tour.sh path/to/Install output-folder
set -euo pipefail
install=$1 out=$2
"$install" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  win=$(xdotool search --name "NORDALE - Installations" 2>/dev/null | head -1 || true)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "the launcher's window did not appear" >&2; exit 1; }
read -r width height < <(xdotool getdisplaygeometry)
shot() { sleep 0.5; import -window root "$out/$1.png"; }
click() { xdotool mousemove "$1" "$2" click 1; }
shot accueil
click $((width / 2)) $((height / 10 + 60))          # Logiciels
shot logiciels
click $((width / 2)) $((height * 90 / 100 + 10))     # Accueil
click $((width - width / 10 - 62)) $((height / 5 + 60))  # Orvex-PCI
shot orvexpci
click $((width / 2)) $((height * 90 / 100 + 10))     # Accueil
click $((width / 2)) $((height * 90 / 100 + 10))     # Quitter
wait $pid
trap - EXIT
