#!/bin/bash
# shellcheck disable=SC2154  # $opened comes from the sourced helpers
# End to end: the real launcher on a copy of the demo medium, in a private X server without a
# window manager (the maximised window fills the screen, so client = screen), driven with the
# mouse as a person would. The desktop's opener is replaced by a stand-in that records what it is
# asked to open. The medium is seen as a disc without Rock Ridge shows one written for Windows:
# every file r-x; one product's installer is a Windows program, another's a #! script.
#   launcher.sh <laid-out medium folder> [<folder for the screenshots>]
set -euo pipefail

source "$(dirname "$0")/screen.sh"
launcher_run "$@"

start_xserver

# --- The medium, and the stand-in opener first on PATH.
cp -a "$medium" "$work/medium"
printf 'MZ\220\000\003\000\000\000\004\000\000\000\377\377\000\000' \
  >"$work/medium/Logiciels/Generateur/Setup.exe"
printf '#!/bin/sh\nprintf %%s "$0" >"%s"\n' "$work/script-ran" >"$work/medium/Logiciels/Spectre/Setup.exe"
find "$work/medium" -type f -exec chmod 555 {} +
stand_in_opener 0
# Waits up to 10 s for the opener to have been called with exactly the lines $1.
opened_with() {
  called_with() { [ "$(cat "$opened" 2>/dev/null)" = "$1" ]; }
  poll 10 called_with "$1" || fail "xdg-open was called with: $(cat "$opened" 2>/dev/null) (expected $1)"
}

# --- Screen reading. "shot" takes a screenshot into $shot; the checks read it.
shot=$work/shot.ppm  # uncompressed: quick to write and read
# How many pixels of the area $1 (WxH+X+Y) of the last screenshot are lime and how many white,
# into $lime and $white.
lime_white() {
  local colours
  colours=$(convert "$shot" -crop "$1" +repage -format %c histogram:info:-)
  lime=$(awk '/#00FF00 / { n += $1 } END { print n + 0 }' <<<"$colours")
  white=$(awk '/#FFFFFF / { n += $1 } END { print n + 0 }' <<<"$colours")
}
# Copies the area $1 of the last screenshot to the file $2.
keep() { convert "$shot" -crop "$1" +repage "$2"; }
# How many pixels differ between the area $1 of the last screenshot and the picture $2 (-1 when
# compare says something else than a count).
differ() {
  compare -metric AE "${shot}[$1]" "$2" null: 2>&1 |
    awk '{ if ($1 ~ /^[0-9.e+]+$/) printf "%d", $1; else printf "-1"; exit }' || true
}


# --- 1. The launcher, maximised.
program_log=$work/install.log
"$work/medium/Install" >"$program_log" 2>&1 &
pid=$!
win=$(find_window "" "^ NORDALE - Installations\$")
[ -n "$win" ] || fail "no window \" NORDALE - Installations\""
read -r CW CH < <(xdotool getdisplaygeometry)
fills_screen "$win" "$CW" "$CH" || fail "the window does not fill the ${CW}x$CH screen: $geometry"

# Where things are, from the client size.
logiciels_x=$(((CW - 125) / 2)) logiciels_y=$((CH / 10))
catalogue_x=$(round_div $((CW * 10)) 100) catalogue_y=$((CH / 5))
orvex_x=$((CW - catalogue_x - 125)) orvex_y=$catalogue_y
bottom_x=$((CW / 2)) bottom_y=$(($(round_div $((CH * 90)) 100) + 11))  # Quitter / Accueil
# The 88 x 88 glyph sits at the bottom of the 125 x 125 button (margin 2), the caption above it.
glyph_area=88x88+$((logiciels_x + 18))+$((logiciels_y + 35))
caption_area=125x35+$logiciels_x+$logiciels_y

lime_caption() { lime_white "$caption_area" && ((lime > 0 && white == 0)); }
white_caption() { lime_white "$caption_area" && ((white > 0 && lime == 0)); }

what="the home page with a lime \"Logiciels\" never showed"
home_lime() { home && lime_caption; }
until_seen home_lime
save home
keep "$glyph_area" "$work/glyph-normal.png"
normal_picture() { (($(differ "$glyph_area" "$work/glyph-normal.png") == 0)); }
normal_button() { lime_caption && normal_picture; }

# --- 2. Under the mouse the picture swaps and the caption turns white; away, both come back.
xdotool mousemove $((logiciels_x + 62)) $((logiciels_y + 62))
what="\"Logiciels\" under the mouse: its caption did not turn white"
until_seen white_caption
(($(differ "$glyph_area" "$work/glyph-normal.png") > 500)) ||
  fail "\"Logiciels\" under the mouse: its picture did not change"
save hover
xdotool mousemove 20 $((CH - 20))
what="\"Logiciels\" left by the mouse: not back to its lime caption and normal picture"
until_seen normal_button

# --- 3. The software page: pale yellow, one bevelled row per product.
click $((logiciels_x + 62)) $((logiciels_y + 62))
what="no software page (pale yellow background) after a click on \"Logiciels\""
until_seen software
save logiciels
row_x=$(((CW - 584) / 2))
tag=15
for product in 1 2 3 4 5; do
  y=$(round_div $((CH * tag)) 100)
  # Outer raised bevel, inner lowered one, and the background just outside.
  got=$(hexes "$row_x,$y" $((row_x + 1)),$((y + 1)) $((row_x + 583)),$((y + 58)) \
    $((row_x + 582)),$((y + 57)) $((row_x - 1)),"$y" "$row_x,$((y - 1))" $((row_x + 584)),$((y + 58)))
  [ "$got" = "FFFFFF 808080 808080 FFFFFF FFFCD2 FFFCD2 FFFCD2" ] ||
    fail "software row $product is not at $row_x,$y 584x59 (bevel pixels: $got)"
  row_y[product]=$y
  tag=$((tag + $(round_div 5782 "$CH")))  # 59 * 0.98 * 100 / CH
done
y=$(round_div $((CH * tag)) 100)
[ "$(hexes "$row_x,$y")" = "FFFCD2" ] || fail "a sixth software row at $row_x,$y"

# Waits for the window of the installer of $1 into $setup, checks that it is the program $2 and
# keeps its process id in $installer.
installer_window() {
  local exe
  setup=$(find_window "" "^Installation de $1\$")
  [ -n "$setup" ] || fail "no window \"Installation de $1\" after the click"
  installer=$(xdotool getwindowpid "$setup") || fail "no process for \"Installation de $1\""
  exe=$(readlink "/proc/$installer/exe" || true)
  [ "$exe" = "$2" ] || fail "\"Installation de $1\" is $exe, not $2"
  # Ready once its first frame is up: the blue band across its top.
  read -r setup_x setup_y < <(xdotool getwindowgeometry --shell "$setup" |
    awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } END { print x, y }')
  what="\"Installation de $1\" was never drawn"
  until_seen setup_drawn
}
setup_drawn() { [ "$(hexes $((setup_x + 5)),$((setup_y + 5)))" = 3469A5 ]; }

# The first product's name cell starts its installer; "Fermer" ends it.
click $((row_x + 197)) $((row_y[1] + 29))
installer_window Oscilia "$work/medium/Logiciels/Oscilia/Setup.exe"
save oscilia
xdotool mousemove --window "$setup" 179 124 click 1
poll 10 ended "$installer" || fail "\"Installation de Oscilia\" still runs after \"Fermer\""
installer=

# The second's installer, a Windows program, goes to the desktop with its full path; the third's,
# a #! script, starts directly.
click $((row_x + 197)) $((row_y[2] + 29))
opened_with "[$work/medium/Logiciels/Generateur/Setup.exe]"
click $((row_x + 197)) $((row_y[3] + 29))
poll 10 test -s "$work/script-ran" || true
[ "$(cat "$work/script-ran" 2>/dev/null)" = "$work/medium/Logiciels/Spectre/Setup.exe" ] ||
  fail "the #! installer did not start directly: $(cat "$work/script-ran" 2>/dev/null)"

# --- 4. Accueil, the card page, its DLL installer, Accueil again.
click "$bottom_x" "$bottom_y"
what="the home page did not come back after \"Accueil\""
until_seen home
what="back home with the mouse on \"Quitter\", \"Logiciels\" still shows its lit picture or white caption"
until_seen normal_button

click $((orvex_x + 62)) $((orvex_y + 62))
what="no card page after a click on \"Orvex-PCI\""
until_seen card
save orvexpci
click 225 240  # BoutonDLL, 160,224 130x33
installer_window InstallDLL "$work/medium/OrvexPCI/InstallDLL.exe"
xdotool windowfocus --sync "$setup"
xdotool key Return  # its default button
poll 10 ended "$installer" || fail "\"Installation de InstallDLL\" still runs after Enter"
installer=
click "$bottom_x" "$bottom_y"
what="the home page did not come back after \"Accueil\" on the card page"
until_seen home

# --- 5. The catalogue, a PDF with the execute bit, goes to the desktop's opener, as an absolute
# path under the medium.
click $((catalogue_x + 62)) $((catalogue_y + 62))
opened_with "[$work/medium/Logiciels/Generateur/Setup.exe]
[$work/medium/Catalogue/catalogue.pdf]"
sleep 0.2  # a second call would show here
opened_with "[$work/medium/Logiciels/Generateur/Setup.exe]
[$work/medium/Catalogue/catalogue.pdf]"
take
home || fail "the page changed after a click on \"Catalogue\""
[ -z "$(xdotool search --name '^Erreur$' || true)" ] || fail "an error box appeared"

# --- 6. Quitter ends the launcher, with 0.
click "$bottom_x" "$bottom_y"
expect_exit "\"Quitter\""
[ ! -s "$program_log" ] || echo "launcher output: $(cat "$program_log")"

echo "PASS: screenshots in $shots"
