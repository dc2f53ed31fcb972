#!/bin/bash
# shellcheck disable=SC2034,SC2154  # shared with the sourced helpers
# End to end on high-density screens: the real launcher, without a window manager, on a
# 3840 x 2160 screen whose desktop asks for 192 dpi and a 2880 x 1620 one at 144 dpi (Xft.dpi, set
# with xrdb as desktops set it), so at twice and one and a half times the pixels of a 1920 x 1080
# one. Each page, shrunk back to 1920 x 1080, must be the same page as on a 1920 x 1080 screen at
# 96 dpi (same places, same colours: only antialiasing differs); at 192 dpi the software rows'
# one-pixel bevels must fall on whole pairs of device pixels; and a click where "Logiciels" is at
# each density must open the software page.
#   launcher-scaled.sh <laid-out medium folder> [<folder for the screenshots>]
set -euo pipefail

source "$(dirname "$0")/screen.sh"
launcher_run "$@"
shot=$work/shot.ppm

# The logical (96-dpi) screen every run lays out for, and where things are on it (launcher.sh).
CW=1920 CH=1080
logiciels_x=$(((CW - 125) / 2)) logiciels_y=$((CH / 10))
# Largest differences, in parts of the full range (same_page), per density. Measured: mean 0.0011
# (home) and 0.0025 to 0.0034 (software, more text); worst tile 0.012 to 0.014 and 0.044 to 0.059;
# a tile matched better moved 0.0001 at 192 dpi. At 144 dpi text is hinted at its device size, so
# a line's length differs by up to a logical pixel: its tiles match better moved by 0.002 (home)
# and 0.006 (software), and only what moves by more than that can be caught there. A button moved
# by one pixel gives its tile 0.006 better matched moved.
declare -A max_mean=([192]=0.012 [144]=0.012) max_tile=([192]=0.07 [144]=0.08)
declare -A max_moved=([192]=0.002 [144]=0.012)


# Starts the launcher on the current screen, checks that its window fills the $1 x $2 screen and
# waits for the home page.
start_launcher() {
  program_log=$work/install-$dpi.log
  "$medium/Install" >"$program_log" 2>&1 &
  pid=$!
  local win geometry=
  win=$(find_window "" "^ NORDALE - Installations\$")
  [ -n "$win" ] || fail "no window \" NORDALE - Installations\" at $dpi dpi"
  fills_screen "$win" "$1" "$2" ||
    fail "at $dpi dpi the window does not fill the $1x$2 screen: $geometry"
  what="no home page at $dpi dpi"
  until_seen home
  # The black of a window mapped before its first frame passes the dark test above.
  until_still
}
click_logiciels() { click $((logiciels_x + 62)) $((logiciels_y + 62)); }
stop_launcher() {
  [ ! -s "$program_log" ] || echo "launcher output at $dpi dpi: $(cat "$program_log")"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  stop_xserver
}

# --- 1. The reference: a 1920 x 1080 screen at 96 dpi.
start_xserver ${CW}x$CH
start_launcher $CW $CH
save reference-accueil
click_logiciels
what="no software page after a click on \"Logiciels\" at 96 dpi"
until_seen software
until_still
save reference-logiciels
stop_launcher

# Compares the page $1 at $dpi dpi, shrunk, with the one at 96 dpi, tile by tile (15 x 12 tiles of
# 128 x 90 pixels): the mean difference of the whole and of the worst tile (colours), and in each
# tile, how much better the page moved by one pixel in any direction would match (places: text's
# antialiasing differs, but nothing may have moved).
same_page() {
  local small=$shots/scaled-$dpi-$1-shrunk.png ref=$shots/reference-$1.png offset
  convert "$shots/scaled-$dpi-$1.png" -resize ${CW}x$CH "$small"
  [ "$(identify -format %wx%h "$small")" = ${CW}x$CH ] || fail "the $1 page did not shrink to ${CW}x$CH"
  for offset in +0+0 +1+0 -1+0 +0+1 +0-1; do
    convert "$ref" \( "$small" -roll $offset \) -compose difference -composite -colorspace gray \
      -crop 15x12@ +repage -format '%[fx:mean]\n' info: >"$work/tiles$offset"
  done
  local verdict
  verdict=$(paste "$work"/tiles{+0+0,+1+0,-1+0,+0+1,+0-1} | awk -v mm="${max_mean[$dpi]}" \
    -v mt="${max_tile[$dpi]}" -v mx="${max_moved[$dpi]}" '{
      sum += $1; if ($1 > tile) { tile = $1; at = NR - 1 }
      best = $2; for (i = 3; i <= 5; i++) if ($i < best) best = $i
      if ($1 - best > moved) { moved = $1 - best; movedAt = NR - 1 }
    } END {
      mean = sum / NR
      printf "mean difference %.4f (at most %s), worst tile %.4f at column %d row %d (at most %s), ", \
        mean, mm, tile, at % 15, int(at / 15), mt
      printf "better matched moved by a pixel: %.4f at column %d row %d (at most %s)\n", \
        moved, movedAt % 15, int(movedAt / 15), mx
      exit !(mean <= mm && tile <= mt && moved <= mx)
    }') || fail "the $1 page at $dpi dpi, shrunk, is not the one at 96 dpi: $verdict; see $ref and $small"
  echo "the $1 page at $dpi dpi, shrunk, against 96 dpi: $verdict"
}

# --- 2. The same screen at twice and one and a half times the pixels, the desktop at 192 and
# 144 dpi: both pages, and "Logiciels" clicked where it is at that density.
for dpi in 192 144; do
  start_xserver "$(device $CW)x$(device $CH)" "$dpi"
  start_launcher "$(device $CW)" "$(device $CH)"
  save "scaled-$dpi-accueil"
  same_page accueil
  click_logiciels
  what="no software page after a click on \"Logiciels\" at $dpi dpi"
  until_seen software
  until_still
  save "scaled-$dpi-logiciels"
  same_page logiciels
  # Whole pairs of device pixels exist at twice the density only.
  [ $dpi != 192 ] || doubled_row_bevels 0 0
  stop_launcher
done

echo "PASS: screenshots in $shots"
