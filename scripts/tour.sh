#!/usr/bin/env bash
# shellcheck disable=SC2034  # set for the sourced helpers
# Runs the launcher on the current display, takes a screenshot of each page once it shows, then
# quits it. Every wait is bounded; whatever does not come is said, and the status is then 1.
# Usage: scripts/tour.sh path/to/Install output-folder
set -euo pipefail
install=$1 shots=$2
mkdir -p "$shots"
source "$(dirname "$0")/../tests/e2e/screen.sh"
shot=$(mktemp --suffix=.ppm)  # uncompressed: quick to write and read
"$install" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -f "$shot"' EXIT

win=$(find_window "" "^ NORDALE - Installations\$")
[ -n "$win" ] || fail "the launcher's window did not appear within 10 s"
read -r CW CH < <(xdotool getdisplaygeometry)

# page <name> <check>: waits up to 10 s for the page, then saves the screen as <name>.png.
page() {
  what="the page \"$1\" did not show within 10 s"
  until_seconds=10 until_seen "$2"
  sleep 0.3  # the rest of the page is painted in the same frame; let it reach the screen
  import -window root "$shots/$1.png"
}
bottom() { click $((CW / 2)) $((CH * 90 / 100 + 10)); }  # Quitter / Accueil

page accueil home
click $((CW / 2)) $((CH / 10 + 60))             # Logiciels
page logiciels software
bottom                                          # Accueil
page accueil home
click $((CW - CW / 10 - 62)) $((CH / 5 + 60))   # Orvex-PCI
page orvexpci card
bottom                                          # Accueil
page accueil home
bottom                                          # Quitter
expect_exit "a click on Quitter"
trap 'rm -f "$shot"' EXIT
