#!/usr/bin/env bash
# Start-up benchmark under a private Xvfb (1024 x 768, no window manager): time from exec to the
# first complete frame, and peak resident memory, for the launcher on the demo medium, the floor
# program (same libraries, same window, only the stretched background), and the launcher on a
# catalogue of 1,000 products. Runs are interleaved; medians are printed.
# Usage: scripts/bench-startup.sh [build-dir] [runs]   (defaults: build-bench, 11)
# The build must have been made with -DVCL_BUILD_BENCH=ON (scripts/bench.sh does it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/bench}" && pwd)
runs=${2:-11}
probe=$build/bench/first_frame_probe
floor=$build/bench/floor_window
medium=$build/medium
for f in "$probe" "$floor" "$medium/Install"; do
  [ -x "$f" ] || { echo "missing $f: build with scripts/bench.sh first" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The demo's icons in turn, one file per product as a real medium has; no installers, since
# starting does not look for them.
make_big_medium() {
  local big=$1 icons i source icon
  mkdir -p "$big/Logiciels/Images"
  cp "$medium/Install" "$big/"
  mapfile -t icons < <(ls "$medium/Logiciels/Images")
  for ((i = 1; i <= 1000; i++)); do
    source=${icons[$((i % ${#icons[@]}))]}
    icon=produit$i.${source##*.}
    cp "$medium/Logiciels/Images/$source" "$big/Logiciels/Images/$icon"
    printf '[Produit%d]\r\nNom=Produit %d\r\nIcone=%s\r\nVersion=1.%d\r\nDate=%d Mars 2001\r\n' \
      "$i" "$i" "$icon" "$((i % 100))" "$((i % 28 + 1))"
    printf 'Setup=Logiciels\\Produit%d\\Setup.exe\r\n\r\n' "$i"
  done >"$big/Logiciels/Logiciels.log"
  printf '[CATALOGUE]\r\nSetup=Catalogue\\catalogue.pdf\r\n\r\n[ORVEX_PCI]\r\nSetup=OrvexPCI\\InstallDLL.exe\r\n' \
    >>"$big/Logiciels/Logiciels.log"
}
make_big_medium "$work/big"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -1 "$work/display")

# On a 1024 x 768 screen: the Logiciels disc, the Quitter button, the logo and the Orvex-PCI card.
# The launcher paints the two buttons last, so all four show only in its finished frame; for the
# floor they are all background. The colours are read once from each program's settled screen.
points=(490,140 440,702 512,420 880,230)
read -r -a launcher_ref <<<"$("$probe" --settle 3000 "${points[@]}" -- "$medium/Install")"
read -r -a floor_ref <<<"$("$probe" --settle 3000 "${points[@]}" -- "$floor")"

declare -A program=([floor]=$floor [demo]=$medium/Install [big]=$work/big/Install)
declare -A label=([floor]="floor (SDL2 + cairo)" [demo]="launcher, demo medium"
  [big]="launcher, 1,000 products")
measure() {
  local name=$1 ref
  if [ "$name" = floor ]; then ref=("${floor_ref[@]}"); else ref=("${launcher_ref[@]}"); fi
  "$probe" --settle 500 "${ref[@]}" -- "${program[$name]}" |
    sed -E 's/first_frame_ms=([0-9.]+) cpu_ms=([0-9]+) vmhwm_kb=([0-9]+)/\1 \2 \3/' >>"$work/$name.txt"
}
for ((run = 1; run <= runs; run++)); do
  for name in floor demo big; do measure "$name"; done
done

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
# Column 1: wall ms to the first frame, 2: processor ms by then, 3: peak resident kB.
column() { cut -d' ' -f"$2" "$work/$1.txt" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
verdict() { awk -v r="$1" -v g="$2" 'BEGIN {print (r <= g) ? "met" : "MISSED"}'; }
goal() {
  local label=$1 what=$2 a=$3 b=$4 limit=$5 r
  r=$(ratio "$(column "$a" "$what")" "$(column "$b" "$what")")
  printf '  %-36s %5s (goal <= %s: %s)\n' "$label" "$r" "$limit" "$(verdict "$r" "$limit")"
}

echo "Start-up under Xvfb 1024x768, medians of $runs runs:"
printf '  %-28s %14s %10s %10s\n' "" "first frame ms" "CPU ms" "peak MB"
for name in floor demo big; do
  printf '  %-28s %14s %10s %10s\n' "${label[$name]}" "$(column "$name" 1)" "$(column "$name" 2)" \
    "$(column "$name" 3 | awk '{printf "%.1f", $1 / 1024}')"
done
goal "start-up / floor (wall)" 1 demo floor 1.3
goal "start-up / floor (CPU)" 2 demo floor 1.3
goal "peak memory / floor" 3 demo floor 1.5
goal "1,000 products / demo medium (wall)" 1 big demo 2
goal "1,000 products / demo medium (CPU)" 2 big demo 2
