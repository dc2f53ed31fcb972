#!/usr/bin/env bash
# Start-up benchmark of Install.exe under wine against the Win32 floor program
# (bench/floor_win32.cpp: the same maximised window showing the same background through the
# system's picture loader), on private Xvfb screens of 1024 x 768 and 1920 x 1080: time from exec
# to the first complete frame, processor time by then and peak resident memory, read by
# bench/first_frame_probe. Both programs run in one throwaway wine prefix, in wine's desktop of
# the screen's size, in a session (wineserver -p, services, desktop) started once per screen, so
# that wine's own start-up costs both alike. Runs are interleaved; medians are printed.
# Usage: scripts/bench-wine.sh [runs]   (default 11). Builds go to stderr, figures to stdout.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-11}
# shellcheck source=scripts/bench-common.sh
source "$root/scripts/bench-common.sh"

(
  cd "$root"
  scripts/deps.sh all
  cmake --preset bench && cmake --build build/bench -j2 --target first_frame_probe
  cmake --preset win64-bench && cmake --build build/win64-bench -j2 --target medium floor_win32
) >&2
probe=$root/build/bench/bench/first_frame_probe
floor=$root/build/win64-bench/bench/floor_win32.exe
medium=$root/build/win64-bench/medium
wine=$(command -v wine)

work=$(mktemp -d /tmp/bench-wine.XXXXXX)

cleanup() {
  stop_session
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

make_wine_prefix "$work/prefix" >&2

# The probe writes to a file, never a pipe: a wine process started on the way could hold a pipe
# open after the probe has ended.
probe() { (cd "$medium" && "$probe" "$@") >"$work/probe.out"; }

bench_screen() {
  local size=$1 points launcher_ref floor_ref
  start_xvfb "$size" "$work"
  start_session "$size"
  read -r -a points <<<"$(button_points "${size%x*}" "${size#*x}")"
  # The colours of each program's settled screen, read once (which also loads both from disk).
  probe --settle 5000 "${points[@]}" -- "$wine" "$medium/Install.exe"
  read -r -a launcher_ref <"$work/probe.out"
  probe --settle 5000 "${points[@]}" -- "$wine" "$floor"
  read -r -a floor_ref <"$work/probe.out"
  frames_differ points launcher_ref floor_ref

  local floor_runs=$work/$size-floor.txt launcher_runs=$work/$size-launcher.txt
  for ((run = 1; run <= runs; run++)); do
    probe --settle 500 "${floor_ref[@]}" -- "$wine" "$floor"
    record_run "$floor_runs" <"$work/probe.out"
    probe --settle 500 "${launcher_ref[@]}" -- "$wine" "$medium/Install.exe"
    record_run "$launcher_runs" <"$work/probe.out"
  done
  stop_session
  stop_xvfb

  echo "Start-up under wine, Xvfb $size (wine's desktop), medians of $runs runs:"
  figures_header
  figures_line "Win32 floor (GDI + OLE)" "$floor_runs"
  figures_line "Install.exe (wine)" "$launcher_runs"
  goal "Install.exe (wine) / Win32 floor (wall)" 1 "$launcher_runs" "$floor_runs" 1.3
  goal "Install.exe (wine) / Win32 floor (CPU)" 2 "$launcher_runs" "$floor_runs" 1.3
  goal "Install.exe (wine) / Win32 floor (peak memory)" 3 "$launcher_runs" "$floor_runs" 1.3
}

bench_screen 1024x768
echo
bench_screen 1920x1080
