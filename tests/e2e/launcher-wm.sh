#!/bin/bash
# shellcheck disable=SC2034,SC2154  # shared with the sourced helpers
# End to end: the real launcher under a window manager (openbox), on a copy of the demo medium
# whose second product has lost its installer, and on a desktop that has no program for the
# catalogue (the opener ends with "no method available"). The window must be mapped maximised
# with its title bar, its rows placed for the client height it really has, the shell's error
# boxes must show over it and leave it usable, and a restore must give the form's own bounds as
# the window's outer ones.
#   launcher-wm.sh <laid-out medium folder> [<folder for the screenshots>]
set -euo pipefail

source "$(dirname "$0")/screen.sh"
launcher_run "$@"
shot=$work/shot.ppm

# 780 pixels high: a row step computed from the whole screen height (7 %) differs from the one
# of the client under the title bar (8 %), so rows placed from the wrong height show.
start_xserver 1024x780
start_window_manager

cp -a "$medium" "$work/medium"
rm "$work/medium/Logiciels/Generateur/Setup.exe"
stand_in_opener 3

# Client geometry of window $1 on the screen: "X Y W H".
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# The shell's error box: over the launcher (its transient), closed with its default button.
error_box() {
  local box owner
  box=$(find_window --onlyvisible '^Erreur$')
  [ -n "$box" ] || fail "no error box after $1"
  owner=$(xprop -id "$box" WM_TRANSIENT_FOR | awk '{ print $NF }')
  (($(printf '%d' "$owner") == win)) || fail "the error box after $1 is not owned by the launcher"
  # Centred on the work area as the form computes it: its frame (3 px, caption 19) around the
  # client, whatever frame the window manager draws.
  read -r bx by bw bh < <(client_geometry "$box")
  [ "$bx $by" = "$((wx + (ww - bw - 6) / 2 + 3)) $((wy + (wh - bh - 25) / 2 + 22))" ] ||
    fail "the error box after $1 is not centred: $bw x $bh at $bx,$by"
  sleep 0.3  # its first frame
  take
  save "$2"
  xdotool windowfocus --sync "$box" key Return
  box_gone() { ! xdotool search --onlyvisible --name '^Erreur$' >/dev/null; }
  poll 5 box_gone || fail "the error box after $1 did not close on Enter"
}

# --- 1. Mapped maximised, with a title bar; its client is the work area less the frame.
program_log=$work/install.log
"$work/medium/Install" >"$program_log" 2>&1 &
pid=$!
win=$(find_window --onlyvisible "^ NORDALE - Installations\$")
[ -n "$win" ] || fail "no window \" NORDALE - Installations\""
maximized() { xprop -id "$win" _NET_WM_STATE | grep -q MAXIMIZED_VERT; }
poll 5 maximized || true
xprop -id "$win" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED_VERT, _NET_WM_STATE_MAXIMIZED_HORZ' ||
  fail "the window is not maximised: $(xprop -id "$win" _NET_WM_STATE)"
read -r fl fr ft fb < <(xprop -id "$win" _NET_FRAME_EXTENTS | tr -d , | awk '{ print $3, $4, $5, $6 }')
((ft > 0)) || fail "no title bar: frame $fl $fr $ft $fb"
read -r wx wy ww wh < <(xprop -root _NET_WORKAREA | tr -d , | awk '{ print $3, $4, $5, $6 }')
read -r client_x client_y CW CH < <(client_geometry "$win")
[ "$client_x $client_y $CW $CH" = "$((wx + fl)) $((wy + ft)) $((ww - fl - fr)) $((wh - ft - fb))" ] ||
  fail "client $CW x $CH at $client_x,$client_y: not the work area $ww x $wh at $wx,$wy less the frame $fl $fr $ft $fb"
what="the home page never showed"
until_seen home
save wm-home

# --- 2. The rows, where the layout puts them for the real client height.
click $(((CW - 125) / 2 + 62)) $((CH / 10 + 62))
what="no software page after a click on \"Logiciels\""
until_seen software
save wm-logiciels
row_x=$(((CW - 584) / 2))
tag=15
for product in 1 2 3 4 5; do
  y=$(round_div $((CH * tag)) 100)
  name_x=$((row_x + 101)) name_y=$((y + 2))
  # The row's bevels and the name cell's, 192 x 55 at 101, 2 in the row.
  got=$(at "$row_x,$y" $((row_x + 1)),$((y + 1)) $((row_x + 583)),$((y + 58)) \
    "$name_x,$name_y" $((name_x + 1)),$((name_y + 1)) $((name_x + 191)),$((name_y + 54)) \
    $((row_x - 1)),"$y" "$row_x,$((y - 1))")
  [ "$got" = "FFFFFF 808080 808080 FFFFFF 808080 808080 FFFCD2 FFFCD2" ] ||
    fail "row $product (Tag $tag): not at $row_x,$y with its name cell at $name_x,$name_y (pixels: $got)"
  row_y[product]=$y
  tag=$((tag + $(round_div 5782 "$CH")))  # Round(59 * 0.98 / CH * 100)
done

# --- 3. A product whose installer is missing: the shell's box, then the launcher goes on.
click $((row_x + 197)) $((row_y[2] + 29))
error_box "a click on a product whose installer is missing" wm-missing-installer
bottom_x=$((CW / 2)) bottom_y=$(($(round_div $((CH * 90)) 100) + 11))  # Accueil / Quitter
click "$bottom_x" "$bottom_y"
what="the home page did not come back after \"Accueil\" once the box was closed"
until_seen home

# --- 4. Catalogue, which the desktop has no program for.
catalogue_x=$(round_div $((CW * 10)) 100) catalogue_y=$((CH / 5))
click $((catalogue_x + 62)) $((catalogue_y + 62))
error_box "a click on \"Catalogue\" that the opener failed" wm-catalogue-failed
expected="[$work/medium/Catalogue/catalogue.pdf]"
[ "$(cat "$opened")" = "$expected" ] || fail "the opener was called with: $(cat "$opened")"
take
home || fail "not on the home page after the catalogue's error box"

# --- 5. Restore: the form's bounds before maximising, 776 x 519 at 40, 69, are the window's outer
# ones, its frame included; the client is what the frame leaves of them.
xdotool mousemove $((client_x + CW / 2)) $((client_y - ft / 2)) click --repeat 2 --delay 100 1
restored() {
  read -r fl fr ft fb < <(xprop -id "$win" _NET_FRAME_EXTENTS | tr -d , | awk '{ print $3, $4, $5, $6 }')
  [ "$(client_geometry "$win")" = "$((40 + fl)) $((69 + ft)) $((776 - fl - fr)) $((519 - ft - fb))" ]
}
poll 5 restored || true
read -r client_x client_y CW CH < <(client_geometry "$win")
restored || fail "restored to a client $CW x $CH at $client_x,$client_y in a frame $fl $fr $ft $fb: \
not 776 x 519 at 40,69 outside"
what="the home page did not show in the restored window"
until_seen home
save wm-restored

# --- 6. Quitter, where the layout puts it in the restored window, ends the launcher with 0.
click $((CW / 2)) $(($(round_div $((CH * 90)) 100) + 11))
expect_exit "a click on \"Quitter\""
[ ! -s "$program_log" ] || echo "launcher output: $(cat "$program_log")"
echo "PASS: screenshots in $shots"
