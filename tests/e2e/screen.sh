# Shared by the end-to-end scripts, the tour, the benchmarks and the Windows scripts: sourced,
# never run. One X server starter, the launcher's pages and the remover's window told by their
# colours, clicks, waits for windows and for ends, all bounded. The script sets $shots (the
# folder for screenshots, if any), $shot (the working screenshot, .ppm), $pid (the program under
# test, or empty) and $program_log (where that program's output goes, if not to the script's);
# its own traps clean up.

fail() {
  echo "FAIL: $*" >&2
  [ -z "${pid:-}" ] || kill -0 "$pid" 2>/dev/null || echo "the program had ended by then" >&2
  if [ -s "${program_log:-}" ]; then
    echo "program output:" >&2
    cat "$program_log" >&2
  fi
  [ -n "${shots:-}" ] || exit 1
  import -window root "$shots/failure.png" 2>/dev/null && echo "screenshot: $shots/failure.png" >&2
  # Where the screenshot is lost with the machine (CI), its main colours still tell the page.
  [ -s "$shots/failure.png" ] &&
    echo "its main colours: $(convert "$shots/failure.png" -format %c histogram:info:- |
      sort -rn | head -n 5 | sed -E 's/^ *([0-9]+):.*(#[0-9A-F]{6}).*/\2 (\1 px)/' | paste -sd ' ')" >&2
  exit 1
}

# Runs "$@" every tenth of a second until it succeeds, for $1 seconds at most; false if it never
# did.
poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# Whether the process $1 has ended (a zombie has).
ended() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null || true)
  [ -z "$state" ] || [ "${state:0:1}" = Z ]
}

# Waits up to $2 seconds (10 by default) for the program to end with 0; $1 says after what.
expect_exit() {
  poll "${2:-10}" ended "$pid" || fail "the program is still running after $1"
  wait "$pid" || fail "the program ended with $?"
  pid=
}

# The first window whose name matches $2 (with xdotool's search options $1, "" for none), within
# 10 s; empty when none came. xdotool ends at once when a window vanishes while it reads the tree
# (the launcher's short-lived probe window, a frame the window manager drops): asked again, not
# left to --sync.
find_window() {
  local found
  # shellcheck disable=SC2086  # the options, if any, are words
  window_found() { found=$(xdotool search $1 --name "$2" 2>/dev/null | head -n 1 || true) && [ -n "$found" ]; }
  poll 10 window_found "$@" || true
  echo "$found"
}

# Waits up to 5 s for the window $1 to fill the $2 x $3 screen from its corner; its last geometry
# in $geometry.
fills_screen() {
  fills() {
    geometry=$(xdotool getwindowgeometry --shell "$1" | tr '\n' ' ')
    [[ $geometry == *"X=0 Y=0 WIDTH=$2 HEIGHT=$3 "* ]]
  }
  poll 5 fills "$@"
}

take() { import -window root -depth 8 "$shot"; }

# Takes screenshots for $until_seconds (6 by default) at most until the check "$@" passes; fails
# with $what, which names the awaited state.
what=
until_seen() {
  seen() { take && "$@"; }
  poll "${until_seconds:-6}" seen "$@" || fail "$what"
}

# Takes screenshots until two in a row are the same, for $until_seconds at most: a page seen may
# not be whole yet (a window is mapped black before its first frame; a large frame can still be
# reaching the screen). Fails with $what.
until_still() {
  local previous=${shot%.*}-previous.${shot##*.}
  cp "$shot" "$previous"
  unchanged() {
    sleep 0.2
    take
    cmp -s "$shot" "$previous" && return 0
    cp "$shot" "$previous"
    return 1
  }
  poll "${until_seconds:-6}" unchanged || fail "$what (the screen never stopped changing)"
  rm -f "$previous"
}
# Keeps the last screenshot as $1.png beside the others.
save() { convert "$shot" "$shots/$1.png"; }
# Hex colours (RRGGBB) of the pixels "x,y" ... in the last screenshot, space separated.
hexes() {
  local f=
  for p in "$@"; do f+="%[hex:p{$p}] "; done
  convert "$shot" -format "${f% }" info:
}

# The client area of the window under test on the screen: its corner, and the desktop's dpi, at
# which a logical (96-dpi) coordinate falls on device pixels. Client and screen are one without a
# window manager, at 96 dpi.
client_x=0 client_y=0 dpi=96
# The device pixel of the logical coordinate $1, rounded half away from zero as the programs round.
device() { echo $((($1 * dpi + 48) / 96)); }
# Hex colours of logical points "x,y" ... of the client area in the last screenshot.
at() {
  local p=() xy
  for xy in "$@"; do
    p+=("$((client_x + $(device "${xy%,*}"))),$((client_y + $(device "${xy#*,}")))")
  done
  hexes "${p[@]}"
}
# A click at the logical point $1, $2 of the client area.
click() { xdotool mousemove $((client_x + $(device "$1"))) $((client_y + $(device "$2"))) click 1; }

# The launcher's pages in the last screenshot, its client area $CW x $CH logical pixels. The card
# page shows the green board of its picture (shown unscaled from the corner) where the home page
# is dark blue; both are dark blue at the top left; the software page is pale yellow throughout.
dark_blue() { [[ $1 =~ ^[0-3][0-9A-F][0-3][0-9A-F][0-4][0-9A-F]$ ]]; }
card() { dark_blue "$(at 20,20)" && [[ $(at 600,600) =~ ^[0-3][0-9A-F][6-9A-F][0-9A-F][0-5][0-9A-F]$ ]]; }
home() { dark_blue "$(at 20,20)" && ! card; }
software() { [ "$(at 5,5 $((CW - 5)),$((CH - 5)))" = "FFFCD2 FFFCD2" ]; }

# Whether the client area cx, cy, cw x ch in the last screenshot shows the colour $1 (#RRGGBB).
client_shows() {
  convert "$shot" -crop "${cw}x$ch+$cx+$cy" +repage -format %c histogram:info:- | grep -q "$1 "
}
# The remover's window is up once its red warning is.
remover_window() { client_shows "#FF0000"; }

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
# desktop is at $2 dpi (96 by default, Xft.dpi set with xrdb as desktops set it), whatever
# GDK_SCALE the caller's desktop has (README, High-density screens), and keeps what is set on its
# root window (xrdb's resources) when its last client leaves.
start_xserver() {
  unset GDK_SCALE
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  exec 3>&-
  numbered() { [ -s "$work/display" ] || ! kill -0 "$xvfb" 2>/dev/null; }
  poll 5 numbered || true
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  DISPLAY=":$(head -n 1 "$work/display")"
  export DISPLAY
  [ -n "${2:-}" ] || return 0
  echo "Xft.dpi: $2" | xrdb -nocpp -merge
  [ "$(xrdb -query)" = "$(printf 'Xft.dpi:\t%s' "$2")" ] || fail "xrdb did not set Xft.dpi: $(xrdb -query)"
}
stop_xserver() {
  [ -n "${xvfb:-}" ] || return 0
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  xvfb=
}

# A window manager (openbox) on the X server, once it manages the screen: sets $wm.
start_window_manager() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm=$!
  managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  poll 5 managed || fail "openbox did not start"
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
