#!/usr/bin/env bash
# Start-up benchmark under a private Xvfb (no window manager), at 1024 x 768 and 1920 x 1080: time
# from exec to the first complete frame, processor time by then and peak resident memory, for the
# launcher on the demo medium, the floor program (same libraries, same window, only the stretched
# background) and the launcher on a catalogue of 1,000 products. Runs are interleaved; medians are
# printed with each goal, then the start-up curve for 10 to 10,000 products.
# Usage: scripts/bench-startup.sh [build-dir] [runs]   (defaults: build/bench, 7)
# The build must have been made with the bench preset (scripts/bench.sh does it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/bench}" && pwd)
runs=${2:-7}
probe=$build/bench/first_frame_probe
floor=$build/bench/floor_window
medium=$build/medium
for f in "$probe" "$floor" "$medium/Install"; do
  [ -x "$f" ] || { echo "missing $f: build with scripts/bench.sh first" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
stop_xserver() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=
}
trap 'stop_xserver; rm -rf "$work"' EXIT

start_xserver() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  export DISPLAY=:$(head -1 "$work/display")
}

# A medium of n products, one icon file each, taking the icon kinds in turn (the demo's bmp, ico,
# jpg and wmf, and an emf); no installers, since starting does not look for them.
make_medium() {
  local folder=$1 n=$2 icons i source icon
  mkdir -p "$folder/Logiciels/Images"
  cp "$medium/Install" "$folder/"
  cp "$medium/Logiciels/Images/"* "$root/tests/data/pictures/shapes.emf" "$work/"
  mapfile -t icons < <(cd "$work" && ls -- *.bmp *.ico *.jpg *.wmf *.emf)
  for ((i = 1; i <= n; i++)); do
    source=${icons[$((i % ${#icons[@]}))]}
    icon=produit$i.${source##*.}
    cp "$work/$source" "$folder/Logiciels/Images/$icon"
    printf '[Produit%d]\r\nNom=Produit %d\r\nIcone=%s\r\nVersion=1.%d\r\nDate=%d Mars 2001\r\n' \
      "$i" "$i" "$icon" "$((i % 100))" "$((i % 28 + 1))"
    printf 'Setup=Logiciels\\Produit%d\\Setup.exe\r\n\r\n' "$i"
  done >"$folder/Logiciels/Logiciels.log"
  printf '[CATALOGUE]\r\nSetup=Catalogue\\catalogue.pdf\r\n\r\n[ORVEX_PCI]\r\nSetup=OrvexPCI\\InstallDLL.exe\r\n' \
    >>"$folder/Logiciels/Logiciels.log"
}
for n in 10 100 1000 10000; do make_medium "$work/medium$n" "$n"; done

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
# Column 1: wall ms to the first frame, 2: processor ms by then, 3: peak resident kB.
column() { cut -d' ' -f"$2" "$work/$1.txt" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
verdict() { awk -v r="$1" -v g="$2" 'BEGIN {print (r <= g) ? "met" : "MISSED"}'; }
goal() {
  local label=$1 what=$2 a=$3 b=$4 limit=$5 r
  r=$(ratio "$(column "$a" "$what")" "$(column "$b" "$what")")
  printf '  %-44s %5s (goal <= %s: %s)\n' "$label" "$r" "$limit" "$(verdict "$r" "$limit")"
}

# Points that show only in each program's finished frame: the Logiciels disc, the Quitter button,
# the logo and the Orvex-PCI card (for the floor, all background). Their colours are read once
# from each program's settled screen.
declare -A points=([1024x768]="490,140 440,702 512,420 880,230"
  [1920x1080]="940,186 930,975 960,590 1668,293")
declare -A program=([floor]=$floor [demo]=$medium/Install [big]=$work/medium1000/Install)
declare -A label=([floor]="floor (SDL2 + cairo)" [demo]="launcher, demo medium"
  [big]="launcher, 1,000 products")

# Appends one run of the named program (or medium folder) to $work/<name>.txt.
measure() {
  local name=$1 path=$2 ref
  if [ "$path" = "$floor" ]; then ref=("${floor_ref[@]}"); else ref=("${launcher_ref[@]}"); fi
  "$probe" --settle 500 "${ref[@]}" -- "$path" |
    sed -E 's/first_frame_ms=([0-9.]+) cpu_ms=([0-9]+) vmhwm_kb=([0-9]+)/\1 \2 \3/' >>"$work/$name.txt"
}

for size in 1024x768 1920x1080; do
  start_xserver "$size"
  read -r -a at <<<"${points[$size]}"
  read -r -a launcher_ref <<<"$("$probe" --settle 3000 "${at[@]}" -- "$medium/Install")"
  read -r -a floor_ref <<<"$("$probe" --settle 3000 "${at[@]}" -- "$floor")"
  rm -f "$work"/{floor,demo,big}.txt
  for ((run = 1; run <= runs; run++)); do
    for name in floor demo big; do measure "$name" "${program[$name]}"; done
  done
  echo "Start-up under Xvfb $size, medians of $runs runs:"
  printf '  %-28s %14s %10s %10s\n' "" "first frame ms" "CPU ms" "peak MB"
  for name in floor demo big; do
    printf '  %-28s %14s %10s %10s\n' "${label[$name]}" "$(column "$name" 1)" \
      "$(column "$name" 2)" "$(column "$name" 3 | awk '{printf "%.1f", $1 / 1024}')"
  done
  goal "start-up / floor (wall)" 1 demo floor 1.3
  goal "start-up / floor (CPU)" 2 demo floor 1.3
  goal "peak memory / floor" 3 demo floor 1.4
  goal "1,000 products / demo medium (wall)" 1 big demo 2
  goal "1,000 products / demo medium (CPU)" 2 big demo 2
  echo

  if [ "$size" = 1024x768 ]; then
    rm -f "$work"/medium*.txt
    for ((run = 1; run <= 3; run++)); do
      for n in 10 100 1000 10000; do measure "medium$n" "$work/medium$n/Install"; done
    done
    echo "Start-up against the number of products (Xvfb $size, medians of 3 runs):"
    printf '  %-10s %14s %10s %10s\n' products "first frame ms" "CPU ms" "peak MB"
    for n in 10 100 1000 10000; do
      printf '  %-10s %14s %10s %10s\n' "$n" "$(column "medium$n" 1)" "$(column "medium$n" 2)" \
        "$(column "medium$n" 3 | awk '{printf "%.1f", $1 / 1024}')"
    done
    # Linear growth adds ten times as much from 1,000 to 10,000 products as from 100 to 1,000;
    # quadratic, a hundred times.
    growth=$(awk -v a="$(column medium100 1)" -v b="$(column medium1000 1)" \
      -v c="$(column medium10000 1)" 'BEGIN {printf "%.1f", (c - b) / (b - a)}')
    printf '  %-44s %5s (goal: linear, <= 15: %s)\n' "added 1,000->10,000 / added 100->1,000" \
      "$growth" "$(verdict "$growth" 15)"
    echo
  fi
  stop_xserver
done
