#!/bin/bash
# End to end under wine: the real launcher on a copy of the Windows demo medium, maximised in the
# wine desktop, driven with the mouse as a person would. A click on a product's name starts that
# product's demo installer through the system's shell.
#   launcher.sh <laid-out medium folder> <window_probe.exe> <folder for the screenshots>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
medium=$(realpath "$1")
probe=$(realpath "$2")
shots=$3
source "$here/common.sh"
[ -f "$medium/Install.exe" ] || fail "no launcher in $medium (build the target medium)"

# An installer's window shows the product it would install; "&Fermer" is its default button.
installer() {
  client "Installation de $1"
  what="\"Installation de $1\" was never drawn"
  band() { [ "$(hexes $((cx + 5)),$((cy + 5)))" = 3469A5 ]; }
  until_seen band
  save "launcher-installation-$1"
  xdotool key Return
  wine "$probe" --gone "Installation de $1" >/dev/null 2>&1 ||
    fail "\"Installation de $1\" still shows after Enter"
}

# --- The medium on drive c:, in a folder whose name holds a blank; the launcher started there.
target="$WINEPREFIX/drive_c/Medium NORDALE"
rm -rf "$target"
cp -a "$medium" "$target"
# What wine says of it (its errors, a crash) is shown with a failure.
program_log=$(mktemp)
(cd "$target" && exec wine Install.exe) >"$program_log" 2>&1 &
pid=$!
client " NORDALE - Installations"
read -r screen_w _ < <(xdotool getdisplaygeometry)
[ "$cw" = "$screen_w" ] || fail "not maximised: a client area of $cw x $ch"
client_x=$cx client_y=$cy CW=$cw CH=$ch

# Where things are, in client coordinates, from the client size (the proportional layout).
logiciels_x=$(((CW - 125) / 2)) logiciels_y=$((CH / 10))
catalogue_x=$(round_div $((CW * 10)) 100) catalogue_y=$((CH / 5))
orvex_x=$((CW - catalogue_x - 125)) orvex_y=$catalogue_y
bottom_x=$((CW / 2)) bottom_y=$(($(round_div $((CH * 90)) 100) + 11))  # Quitter / Accueil

# The colours of the caption of "Logiciels", above its picture.
caption_colours() {
  convert "$shot" -crop "125x35+$((client_x + logiciels_x))+$((client_y + logiciels_y))" +repage \
    -format %c histogram:info:-
}
lime_caption() { caption_colours | grep -q "#00FF00 "; }
white_caption() { [[ $(caption_colours) == *"#FFFFFF "* && $(caption_colours) != *"#00FF00 "* ]]; }
home_lime() { home && lime_caption; }
what="the home page with a lime \"Logiciels\" never showed"
until_seen home_lime
save launcher-accueil

# --- Under the mouse the caption of "Logiciels" turns white; when the mouse leaves the window
# for its title bar, lime again.
xdotool mousemove $((client_x + logiciels_x + 62)) $((client_y + logiciels_y + 62))
what="\"Logiciels\" under the mouse: its caption did not turn white"
until_seen white_caption
xdotool mousemove $((client_x + 300)) $((client_y - 8))
what="the mouse left the window from \"Logiciels\": its caption did not turn lime again"
until_seen lime_caption

# --- The software page: pale yellow, the first product's name starts its installer.
click $((logiciels_x + 62)) $((logiciels_y + 62))
what="no software page (pale yellow background) after a click on \"Logiciels\""
until_seen software
save launcher-logiciels
row_x=$(((CW - 584) / 2)) row_y=$(round_div $((CH * 15)) 100)
click $((row_x + 197)) $((row_y + 29))
installer Oscilia

# --- Accueil, the card page, its DLL installer, Accueil again.
click "$bottom_x" "$bottom_y"
what="the home page did not come back after \"Accueil\""
until_seen home
click $((orvex_x + 62)) $((orvex_y + 62))
what="no card page after a click on \"Orvex-PCI\""
until_seen card
save launcher-orvexpci
click 225 240  # BoutonDLL, 160,224 130x33
installer InstallDLL
click "$bottom_x" "$bottom_y"
what="the home page did not come back after \"Accueil\" on the card page"
until_seen home

# --- Quitter ends the launcher, with 0.
click "$bottom_x" "$bottom_y"
expect_exit "\"Quitter\"" 15

echo "PASS: screenshots in $shots"
