#!/bin/bash
# shellcheck disable=SC2034,SC2154  # shared with the sourced helpers
# End to end on a high-density screen: the real launcher, without a window manager, on a
# 2048 x 1536 screen whose desktop asks for 192 dpi (Xft.dpi, set with xrdb as desktops set it),
# so at twice the pixels of a 1024 x 768 one. Each page, shrunk back to 1024 x 768, must be the
# same page as on a 1024 x 768 screen at 96 dpi (same places, same colours: only antialiasing
# differs); the software rows' one-pixel bevels must fall on whole pairs of device pixels; and a
# click where "Logiciels" is at that scale must open the software page.
#   launcher-scaled.sh <laid-out medium folder> [<folder for the screenshots>]
set -euo pipefail

source "$(dirname "$0")/screen.sh"
launcher_run "$@"
shot=$work/shot.ppm

# The logical (96-dpi) screen both runs lay out for, and where things are on it (launcher.sh).
CW=1024 CH=768
logiciels_x=$(((CW - 125) / 2)) logiciels_y=$((CH / 10))
# Largest differences, in parts of the full range (same_page). Measured: mean 0.0021 (home) and
# 0.0075 (software, more text), worst tile 0.011 and 0.045, a tile matched better moved 0.0005 at
# most. The software page moved by one pixel differs by 0.012 to 0.023, one button of the home
# page moved by one pixel gives its tile 0.006 better matched moved.
max_mean=0.012 max_tile=0.07 max_moved=0.002

# The page's test at the scale $s: the home page's dark background, the software page's pale
# yellow, read at logical points.
s=1
at() {
  local p=() xy
  for xy in "$@"; do p+=("$((s * ${xy%,*})),$((s * ${xy#*,}))"); done
  hexes "${p[@]}"
}
home() { [[ $(at 20,20) =~ ^[0-3][0-9A-F][0-3][0-9A-F][0-4][0-9A-F]$ ]]; }
software() { [ "$(at 5,5 $((CW - 5)),$((CH - 5)))" = "FFFCD2 FFFCD2" ]; }

# Starts the launcher on the current screen, checks that its window fills the $1 x $2 screen and
# waits for the home page.
start_launcher() {
  program_log=$work/install-$s.log
  "$medium/Install" >"$program_log" 2>&1 &
  pid=$!
  local win geometry=
  win=$(find_window "" "^ NORDALE - Installations\$")
  [ -n "$win" ] || fail "no window \" NORDALE - Installations\" at scale $s"
  for _ in $(seq 25); do
    geometry=$(xdotool getwindowgeometry --shell "$win" | tr '\n' ' ')
    [[ $geometry == *"X=0 Y=0 WIDTH=$1 HEIGHT=$2 "* ]] && break
    sleep 0.2
  done
  [[ $geometry == *"X=0 Y=0 WIDTH=$1 HEIGHT=$2 "* ]] ||
    fail "at scale $s the window does not fill the $1x$2 screen: $geometry"
  what="no home page at scale $s"
  until_seen home
  # A window mapped before its first frame shows black, which the dark test above takes for the
  # home page: the page is there once two screenshots in a row are the same.
  local previous=$work/previous.ppm
  cp "$shot" "$previous"
  for _ in $(seq 30); do
    sleep 0.2
    take
    cmp -s "$shot" "$previous" && return 0
    cp "$shot" "$previous"
  done
  fail "the home page at scale $s never stopped changing"
}
click_logiciels() { xdotool mousemove $((s * (logiciels_x + 62))) $((s * (logiciels_y + 62))) click 1; }
stop_launcher() {
  [ ! -s "$program_log" ] || echo "launcher output at scale $s: $(cat "$program_log")"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  kill "$xvfb"
  wait "$xvfb" 2>/dev/null || true
  xvfb=
}

# --- 1. The reference: a 1024 x 768 screen at 96 dpi.
start_xserver ${CW}x$CH
start_launcher $CW $CH
save reference-accueil
click_logiciels
what="no software page after a click on \"Logiciels\" at 96 dpi"
until_seen software
save reference-logiciels
stop_launcher

# --- 2. The same screen at twice the pixels, the desktop at 192 dpi.
start_xserver $((2 * CW))x$((2 * CH))
echo "Xft.dpi: 192" | xrdb -nocpp -merge
[ "$(xrdb -query)" = "$(printf 'Xft.dpi:\t192')" ] || fail "xrdb did not set Xft.dpi: $(xrdb -query)"
s=2
start_launcher $((2 * CW)) $((2 * CH))
save scaled-accueil

# Compares the page $1 at 192 dpi, shrunk, with the one at 96 dpi, tile by tile (8 x 8 tiles of
# 128 x 96 pixels): the mean difference of the whole and of the worst tile (colours), and in each
# tile, how much better the page moved by one pixel in any direction would match (places: text's
# antialiasing differs, but nothing may have moved).
same_page() {
  local small=$shots/scaled-$1-shrunk.png ref=$shots/reference-$1.png offset
  convert "$shots/scaled-$1.png" -resize ${CW}x$CH "$small"
  [ "$(identify -format %wx%h "$small")" = ${CW}x$CH ] || fail "the $1 page did not shrink to ${CW}x$CH"
  for offset in +0+0 +1+0 -1+0 +0+1 +0-1; do
    convert "$ref" \( "$small" -roll $offset \) -compose difference -composite -colorspace gray \
      -crop 8x8@ +repage -format '%[fx:mean]\n' info: >"$work/tiles$offset"
  done
  local verdict
  verdict=$(paste "$work"/tiles{+0+0,+1+0,-1+0,+0+1,+0-1} | awk -v mm="$max_mean" -v mt="$max_tile" \
    -v mx="$max_moved" '{
      sum += $1; if ($1 > tile) { tile = $1; at = NR - 1 }
      best = $2; for (i = 3; i <= 5; i++) if ($i < best) best = $i
      if ($1 - best > moved) { moved = $1 - best; movedAt = NR - 1 }
    } END {
      mean = sum / NR
      printf "mean difference %.4f (at most %s), worst tile %.4f at column %d row %d (at most %s), ", \
        mean, mm, tile, at % 8, int(at / 8), mt
      printf "better matched moved by a pixel: %.4f at column %d row %d (at most %s)\n", \
        moved, movedAt % 8, int(movedAt / 8), mx
      exit !(mean <= mm && tile <= mt && moved <= mx)
    }') || fail "the $1 page at 192 dpi, shrunk, is not the one at 96 dpi: $verdict; see $ref and $small"
  echo "the $1 page at 192 dpi, shrunk, against 96 dpi: $verdict"
}
same_page accueil

# --- 3. "Logiciels" where it is at twice the pixels: the software page, its rows' bevels on
# whole pairs of device pixels.
click_logiciels
what="no software page after a click on \"Logiciels\" at 192 dpi"
until_seen software
save scaled-logiciels
same_page logiciels
doubled_row_bevels 0 0
stop_launcher

echo "PASS: screenshots in $shots"
