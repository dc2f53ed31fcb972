#!/bin/bash
# shellcheck disable=SC2034,SC2154  # shared with the sourced helpers
# End to end under wine on a screen of twice the density: 3840 x 2160 at 192 dpi, the prefix's
# LogPixels (scripts/test-windows.sh sets it, after the runs at 96 dpi). The programs read it as
# their windows' DPI, lay out in 96-dpi pixels and draw at two device pixels to each: the driver
# remover, its confirmation and its message box as remover.sh saw them at 96 dpi (its screenshots
# are the references), doubled; the launcher fills the screen, a click where "Logiciels" is at
# that scale opens the software page, and the rows' one-pixel bevels fall on whole pairs of
# device pixels.
#   scaled.sh <EffacePiloteORVEXPCI.exe> <laid-out medium folder> <window_probe.exe>
#             <folder of remover.sh's screenshots, and for these>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
medium=$(realpath "$2")
probe=$(realpath "$3")
shots=$4
source "$here/common.sh"

# The box around what has the colour $3, give or take a quarter of the full range, in the
# picture $1 at 96 dpi and in the client area $2 at twice the density (both remover.sh's and these
# client areas, kept by save_client): the box at twice the density must be the first's, doubled,
# give or take $4 device pixels on each side and edge ($5 names it). What drew it differs (the
# fonts' hinting, the outline face drawn for a bitmap one, the picture resampled), its place and
# size must not.
doubled_box() {
  local ref=$1 twice=$2 box=() side picture
  [ -f "$ref" ] || fail "no $ref: remover.sh keeps it at 96 dpi, and runs first"
  # The colour becomes white and all else black (through a colour neither picture has, so that
  # black can be the one looked for), then the box around the white is read.
  local mark='#FE01FE'
  for picture in "$ref" "$twice"; do
    box+=("$(convert "$picture" -fuzz 25% -fill "$mark" -opaque "$3" -fuzz 0 -fill black \
      +opaque "$mark" -fill white -opaque "$mark" -format %@ info: 2>/dev/null)")
    [[ ${box[-1]} =~ ^[1-9][0-9]*x[1-9] ]] || fail "$5: nothing $3 in $picture"
  done
  local -a a b
  IFS='x+' read -r -a a <<<"${box[0]}"
  IFS='x+' read -r -a b <<<"${box[1]}"
  for side in 0 1 2 3; do
    ((b[side] - 2 * a[side] <= $4 && 2 * a[side] - b[side] <= $4)) ||
      fail "$5 at twice the density is ${box[1]} in the client area, not ${box[0]} doubled (give or take $4)"
  done
}

# --- The remover's window, at twice its size of 96 dpi: its button's frame and bevels on whole
# pairs of device pixels, its red warning and its button's sign where they were, doubled; a click
# on the button, where it is at that scale, brings its confirmation, whose question mark is drawn
# at twice the size; then the message box that ends it.
wine "$program" >/dev/null 2>&1 &
pid=$!
client " Effacement du pilote ORVEX-PCI"
client_x=$cx client_y=$cy dpi=192
[ "$cw x $ch" = "618 x 408" ] || fail "a client area of $cw x $ch instead of 618 x 408 (309 x 204 at 96 dpi)"
what="the remover's window never showed its red warning"
until_seen remover_window
until_still
save_client scaled-remover-window
# The button at 32, 152, 241 x 41 (remover.sh): its black outer frame, the white and light grey
# bevel inside it at the top left, the black and grey ones at the bottom right, the face outside.
ref=$shots/remover-window-client.png
for xy in 32,152 33,153 34,154 152,152 272,192 271,191 270,190 152,192 31,151 273,193; do
  want=$(convert "$ref" -format "%[hex:p{$xy}]" info:)
  x=$((cx + 2 * ${xy%,*})) y=$((cy + 2 * ${xy#*,}))
  got=$(hexes "$x,$y" "$((x + 1)),$y" "$x,$((y + 1))" "$((x + 1)),$((y + 1))")
  [ "$got" = "$want $want $want $want" ] ||
    fail "the button's pixel $xy is not two by two device pixels of $want: $got"
done
doubled_box "$ref" "$shots/scaled-remover-window.png" red 8 "the red of the warning and the sign"
click 152 172
client "Confirmation"
what="the confirmation never showed its question mark"
until_seen client_shows "#0000FF"
until_still
save_client scaled-remover-confirmation
doubled_box "$shots/remover-confirmation-client.png" "$shots/scaled-remover-confirmation.png" \
  blue 2 "the question mark"

# "Oui" (the default button; remover.sh removed the driver already, so nothing is left to fail):
# the message box that follows at twice its size of 96 dpi, its text and its button's frame (what
# is black in it) where they were, doubled, give or take the outline face's other widths.
xdotool key Return
client "EffacePiloteORVEXPCI"
what="the message box never showed its text"
until_seen client_shows "#000000"
until_still
save_client scaled-remover-message
ref=$shots/remover-message-client.png
[ -f "$ref" ] || fail "no $ref: remover.sh keeps it at 96 dpi, and runs first"
read -r rw rh < <(identify -format '%w %h\n' "$ref")
((cw - 2 * rw <= 16 && 2 * rw - cw <= 16 && ch - 2 * rh <= 16 && 2 * rh - ch <= 16)) ||
  fail "the message box's client area is $cw x $ch, not $rw x $rh doubled (give or take 16)"
doubled_box "$ref" "$shots/scaled-remover-message.png" black 16 "the message's text and button"
xdotool key Return
expect_exit "\"Pilote effacé\" was answered at 192 dpi" 15

# --- The launcher, maximised on the whole screen's width: its logical client area is half the
# device one, the last device row rounded up to a whole logical pixel.
(cd "$medium" && exec wine Install.exe) >/dev/null 2>&1 &
pid=$!
client " NORDALE - Installations"
client_x=$cx client_y=$cy
read -r screen_w _ < <(xdotool getdisplaygeometry)
[ "$cw" = "$screen_w" ] || fail "not maximised: a client area of $cw x $ch"
CW=$((cw / 2)) CH=$(((ch + 1) / 2))
what="no home page at 192 dpi"
until_seen home
until_still
save scaled-launcher-accueil
logiciels_x=$(((CW - 125) / 2)) logiciels_y=$((CH / 10))
click $((logiciels_x + 62)) $((logiciels_y + 62))
what="no software page after a click where \"Logiciels\" is at 192 dpi"
until_seen software
until_still
save scaled-launcher-logiciels
doubled_row_bevels "$cx" "$cy"

echo "PASS: screenshots in $shots"
