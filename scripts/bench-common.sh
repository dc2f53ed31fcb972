# shellcheck shell=bash
# Shared by the start-up benchmarks (sourced): a private X server, and the medians and goal lines
# they print. A figures file holds one run a line: wall ms to the first frame, processor ms by
# then, peak resident kB.

# Starts a private Xvfb of the given size (WxH, no window manager), its files in dir; exports
# DISPLAY and sets xvfb_pid.
start_xvfb() {
  local size=$1 dir=$2
  rm -f "$dir/display"
  # -noreset: a server that resets when its last client leaves forgets the desktop's resources.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$dir/display" \
    >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    sleep 0.05
  done
  [ -s "$dir/display" ] || { echo "Xvfb did not start" >&2; cat "$dir/xvfb.log" >&2; exit 1; }
  DISPLAY=:$(head -1 "$dir/display")
  export DISPLAY
}

stop_xvfb() {
  [ -n "${xvfb_pid:-}" ] || return 0
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
}

# Fails unless each point (named arrays: the points, then the launcher's and the floor's colours
# there as the probe reads them) shows another colour in the launcher's frame than in the floor's:
# else the probe could take a frame without the launcher's content for its finished one.
frames_differ() {
  local -n points_=$1 launcher_=$2 floor_=$3
  local i
  for i in "${!points_[@]}"; do
    if [ "${launcher_[$i]#*=}" = "${floor_[$i]#*=}" ]; then
      echo "${points_[$i]} shows the same colour in the launcher and the floor" >&2
      exit 1
    fi
  done
}

# Appends a first_frame_probe result to a figures file.
record_run() {
  sed -E 's/first_frame_ms=([0-9.]+) cpu_ms=([0-9]+) vmhwm_kb=([0-9]+)/\1 \2 \3/' >>"$1"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
# The median of one column (1, 2 or 3) of a figures file.
column_median() { cut -d' ' -f"$2" "$1" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
verdict() { awk -v r="$1" -v g="$2" 'BEGIN {print (r <= g) ? "met" : "MISSED"}'; }

# One goal line: the ratio of the medians of a column in two figures files, against its limit.
goal() {
  local label=$1 column=$2 a=$3 b=$4 limit=$5
  goal_line "$label" "$(ratio "$(column_median "$a" "$column")" "$(column_median "$b" "$column")")" \
    "$limit"
}
# A goal line for a ratio worked out by the caller.
goal_line() { printf '  %-46s %5s (goal <= %s: %s)\n' "$1" "$2" "$3" "$(verdict "$2" "$3")"; }

# The table line of one program: its medians, memory in MB.
figures_line() {
  local label=$1 file=$2
  printf '  %-28s %14s %10s %10s\n' "$label" "$(column_median "$file" 1)" \
    "$(column_median "$file" 2)" "$(column_median "$file" 3 | awk '{printf "%.1f", $1 / 1024}')"
}
figures_header() { printf '  %-28s %14s %10s %10s\n' "" "first frame ms" "CPU ms" "peak MB"; }

# Wine for the start-up benchmarks: a throwaway prefix in the given folder with wine's fonts and
# a desktop named Default (Windows' frames, drawn by wine as Windows draws them); exports
# WINEPREFIX.
make_wine_prefix() {
  export WINEPREFIX=$1 WINEDEBUG=-all
  # No offer to install wine's .NET and HTML engines: nothing here uses them.
  export WINEDLLOVERRIDES="mscoree=;mshtml="
  unset DISPLAY
  wineboot --init
  # Wine's own fonts (MS Sans Serif, Tahoma, ...) are found in the prefix only.
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f
  stop_session
}

stop_session() {
  wineserver -k 2>/dev/null || true
  wineserver -w
}

# A session for one screen (WxH): its services and desktop run from here on, so no program
# timed in it pays for them.
start_session() {
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$1" /f >/dev/null 2>&1
  stop_session
  wineserver -p
  wine cmd /c exit </dev/null >/dev/null 2>&1
}

# Points on the four buttons, which the launcher paints last, from its proportional layout below
# wine's 19-pixel caption: the Logiciels disc, the Catalogue and Orvex-PCI cards (125-pixel
# buttons, glyph at the bottom), the face of Quitter (173 pixels wide).
button_points() {
  awk -v w="$1" -v h="$2" 'BEGIN {
    top = 19; ch = h - top; side = int(w * 0.1 + 0.5); row = top + int(ch / 5) + 79
    printf "%d,%d ", int((w - 125) / 2) + 40, top + int(ch / 10) + 79
    printf "%d,%d %d,%d ", side + 62, row, w - side - 125 + 62, row
    printf "%d,%d\n", int((w - 173) / 2) + 20, top + int(ch * 0.9 + 0.5) + 12
  }'
}
