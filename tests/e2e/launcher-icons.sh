#!/bin/bash
# End to end: the real launcher, without a window manager, on a medium whose catalogue lists 200
# products whose icons are all missing. Their one error box must lie wholly on the screen, its OK
# button must take a click of the mouse, and the main window must follow.
#   launcher-icons.sh <laid-out medium folder> <screen, e.g. 1024x768> [<folder for the screenshots>]
set -euo pipefail

source "$(dirname "$0")/screen.sh"
size=$2
launcher_run "$1" "${3:-}"
shot=$work/shot.ppm
start_xserver "$size"

cp -a "$medium" "$work/medium"
for i in $(seq 200); do
  printf '[Produit%d]\r\nNom=Produit %d\r\nIcone=absent%d.bmp\r\nVersion=1.0\r\nDate=1 Mars 2001\r\nSetup=x.exe\r\n' \
    "$i" "$i" "$i"
done >"$work/medium/Logiciels/Logiciels.log"

"$work/medium/Install" >"$work/install.log" 2>&1 &
pid=$!
box=$(find_window --onlyvisible '^Install$')
[ -n "$box" ] || fail "no error box \"Install\" at start-up"
read -r sw sh < <(xdotool getdisplaygeometry)
read -r bx by bw bh < <(xwininfo -id "$box" | awk '/Absolute upper-left X/ { x = $NF }
  /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
((bx >= 0 && by >= 0 && bx + bw <= sw && by + bh <= sh)) ||
  fail "the error box, $bw x $bh at $bx,$by, is not wholly on the $sw x $sh screen"
# Centred: the form's own frame (3 px, a 19 px caption) goes around this client area.
[ "$bx $by" = "$(((sw - bw - 6) / 2 + 3)) $(((sh - bh - 25) / 2 + 22))" ] ||
  fail "the error box, $bw x $bh at $bx,$by, is not centred on the $sw x $sh screen"
sleep 0.3  # its first frame
take
save "icons-$size-box"

# The OK button: centred at the bottom of the box, a text line's height above its edge.
launcher() { xdotool search --onlyvisible --name '^ NORDALE - Installations$' >/dev/null; }
launcher && fail "the main window showed before the error box was closed"
xdotool mousemove $((bx + bw / 2)) $((by + bh - 25)) click 1
poll 5 launcher || fail "no main window after a click on the error box's OK"
xdotool search --onlyvisible --name '^Install$' >/dev/null && fail "the error box is still there"
what="the home page did not show after the error box"
until_seen home
save "icons-$size-home"
echo "PASS: screenshots in $shots"
