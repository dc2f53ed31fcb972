# Shared by the end-to-end scripts: sourced, never run. The script sets $shots (the folder for
# screenshots), $shot (the working screenshot, .ppm), $pid (the program under test, or empty) and
# $program_log (where that program's output goes, if not to the script's); its own traps clean up.

fail() {
  echo "FAIL: $*" >&2
  [ -z "${pid:-}" ] || kill -0 "$pid" 2>/dev/null || echo "the program had ended by then" >&2
  if [ -s "${program_log:-}" ]; then
    echo "program output:" >&2
    cat "$program_log" >&2
  fi
  import -window root "$shots/failure.png" 2>/dev/null && echo "screenshot: $shots/failure.png" >&2
  # Where the screenshot is lost with the machine (CI), its main colours still tell the page.
  [ -s "$shots/failure.png" ] &&
    echo "its main colours: $(convert "$shots/failure.png" -format %c histogram:info:- |
      sort -rn | head -n 5 | sed -E 's/^ *([0-9]+):.*(#[0-9A-F]{6}).*/\2 (\1 px)/' | paste -sd ' ')" >&2
  exit 1
}

# Waits up to $2 seconds (10 by default) for the program to end with 0; $1 says after what.
expect_exit() {
  local tries=$((${2:-10} * 5))
  for _ in $(seq "$tries"); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" || fail "the program ended with $?"
      pid=
      return
    fi
    sleep 0.2
  done
  fail "the program is still running after $1"
}

# The first window whose name matches $2 (with xdotool's search options $1, "" for none), within
# 10 s; empty when none came. xdotool ends at once when a window vanishes while it reads the tree
# (the launcher's short-lived probe window, a frame the window manager drops): asked again, not
# left to --sync.
find_window() {
  local found
  for _ in $(seq 50); do
    # shellcheck disable=SC2086  # the options, if any, are words
    found=$(xdotool search $1 --name "$2" 2>/dev/null | head -n 1 || true)
    [ -n "$found" ] && break
    sleep 0.2
  done
  echo "$found"
}

take() { import -window root -depth 8 "$shot"; }

# Takes screenshots for $until_seconds (6 by default) at most until the check "$@" passes; fails
# with $what, which names the awaited state.
what=
until_seen() {
  local deadline=$((SECONDS + ${until_seconds:-6}))
  while ((SECONDS < deadline)); do
    take
    "$@" && return 0
    sleep 0.2
  done
  fail "$what"
}

# Takes screenshots until two in a row are the same, for $until_seconds at most: a page seen may
# not be whole yet (a window is mapped black before its first frame; a large frame can still be
# reaching the screen). Fails with $what.
until_still() {
  local previous=${shot%.*}-previous.${shot##*.} deadline=$((SECONDS + ${until_seconds:-6}))
  cp "$shot" "$previous"
  while ((SECONDS < deadline)); do
    sleep 0.2
    take
    cmp -s "$shot" "$previous" && { rm -f "$previous"; return 0; }
    cp "$shot" "$previous"
  done
  fail "$what (the screen never stopped changing)"
}
# Keeps the last screenshot as $1.png beside the others.
save() { convert "$shot" "$shots/$1.png"; }
# Hex colours (RRGGBB) of the pixels "x,y" ... in the last screenshot, space separated.
hexes() {
  local f=
  for p in "$@"; do f+="%[hex:p{$p}] "; done
  convert "$shot" -format "${f% }" info:
}

# The launcher's software rows on a page at twice the density whose client area has its corner at
# $1, $2 on the screen and $CW x $CH logical pixels. As launcher.sh reads them at 96 dpi: the outer
# raised bevel, the inner lowered one, the background just outside (above, the bottom edge of the
# row before where a client height makes rows touch, or its face where they overlap); each logical
# pixel here two device pixels across, both of its colour. The last screenshot is read.
doubled_row_bevels() {
  local row_x=$(((CW - 584) / 2)) tag=15 product y ys points corners xy x y2 got
  local want='^FFFFFF FFFFFF 808080 808080 808080 808080 FFFFFF FFFFFF FFFCD2 FFFCD2 (FFFCD2 FFFCD2|808080 808080|FFFFFF FFFFFF) FFFCD2 FFFCD2$'
  for product in 1 2 3 4 5; do
    ys=("$(round_div $((CH * tag)) 100)")
    # Half-way, the program's rounding of CH * (tag / 100) in long double may go either way.
    (((CH * tag) % 100 == 50)) && ys=($((CH * tag / 100)) $((CH * tag / 100 + 1)))
    for y in "${ys[@]}"; do
      points=("$row_x,$y" "$((row_x + 1)),$((y + 1))" "$((row_x + 583)),$((y + 58))"
        "$((row_x + 582)),$((y + 57))" "$((row_x - 1)),$y" "$row_x,$((y - 1))" "$((row_x + 584)),$((y + 58))")
      corners=()
      for xy in "${points[@]}"; do
        x=${xy%,*} y2=${xy#*,}
        corners+=("$(($1 + 2 * x)),$(($2 + 2 * y2))" "$(($1 + 2 * x + 1)),$(($2 + 2 * y2 + 1))")
      done
      got=$(hexes "${corners[@]}")
      [[ $got =~ $want ]] && break
    done
    [[ $got =~ $want ]] ||
      fail "software row $product is not at $((2 * row_x)),$((2 * y)) 1168x118 of the client area in whole device pixels (bevel pixels: $got)"
    tag=$((tag + $(round_div 5782 "$CH")))  # 59 * 0.98 * 100 / CH
  done
}

# The launcher's runs: $medium and $shots from the arguments ($1: the laid-out medium, $2: the
# folder for the screenshots, a new one by default) and a working folder $work. The cleanup ends
# $pid, $installer and $wm when set, then the X server.
launcher_run() {
  medium=$(realpath "$1")
  shots=${2:-$(mktemp -d)}
  mkdir -p "$shots"
  shots=$(realpath "$shots")
  [ -x "$medium/Install" ] || { echo "FAIL: no launcher in $medium (build the target medium)" >&2; exit 1; }
  work=$(realpath "$(mktemp -d)")
  xvfb='' pid='' installer='' wm=''
  trap end_launcher_run EXIT
  trap 'exit 130' INT TERM
}
end_launcher_run() {
  local p
  # A process already gone must not end the cleanup (set -e holds here too) and leave the X server.
  for p in "$pid" "$installer" "$wm"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
  return 0
}

# Round of num / den (both positive), as the programs round: halves go to the even neighbour.
round_div() {
  local q=$(($1 / $2)) r=$(($1 % $2))
  if ((2 * r > $2 || (2 * r == $2 && q % 2 == 1))); then q=$((q + 1)); fi
  echo "$q"
}

# A private X server (screen $1, 1024x768 by default) on a free display number, told back by Xvfb
# itself: sets $xvfb (its process, for the script's cleanup) and exports DISPLAY. Needs $work. Its
# desktop is at 96 dpi, whatever GDK_SCALE the caller's desktop has (README, High-density screens),
# and keeps what is set on its root window (xrdb's resources) when its last client leaves.
start_xserver() {
  unset GDK_SCALE
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  exec 3>&-
  for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb gave no display number"
  DISPLAY=":$(head -n 1 "$work/display")"
  export DISPLAY
}

# Puts first on PATH a stand-in for the desktop's opener that writes one line per call into
# $opened (each argument in brackets) and ends with the status $1. Needs the folder $work.
stand_in_opener() {
  mkdir -p "$work/bin"
  opened=$work/opened.txt
  cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
for a in "\$@"; do printf '[%s]' "\$a"; done >>'$opened'
echo >>'$opened'
exit $1
EOF
  chmod +x "$work/bin/xdg-open"
  export PATH="$work/bin:$PATH"
}
