#!/usr/bin/env bash
# Start-up benchmark under a private Xvfb (1024 x 768, no window manager): time from exec to the
# first complete frame, and peak resident memory, for the launcher on the demo medium, the floor
# program (same libraries, same window, only the stretched background), and the launcher on a
# catalogue of 1,000 products. Runs are interleaved; medians are printed.
# Usage: scripts/bench-startup.sh [build-dir] [runs]   (defaults: build-bench, 11)
# The build must have been made with -DVCL_BUILD_BENCH=ON (scripts/bench.sh does it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-bench}" && pwd)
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
measure() {
  local name=$1 ref
  if [ "$name" = floor ]; then ref=("${floor_ref[@]}"); else ref=("${launcher_ref[@]}"); fi
  "$probe" --settle 500 "${ref[@]}" -- "${program[$name]}" |
    sed -E 's/first_frame_ms=([0-9.]+) vmhwm_kb=([0-9]+)/\1 \2/' >>"$work/$name.txt"
}
for ((run = 1; run <= runs; run++)); do
  for name in floor demo big; do measure "$name"; done
done

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
ms() { cut -d' ' -f1 "$work/$1.txt" | median; }
mb() { cut -d' ' -f2 "$work/$1.txt" | median | awk '{printf "%.1f", $1 / 1024}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
verdict() { awk -v r="$1" -v g="$2" 'BEGIN {print (r <= g) ? "met" : "MISSED"}'; }

floor_ms=$(ms floor) demo_ms=$(ms demo) big_ms=$(ms big)
floor_mb=$(mb floor) demo_mb=$(mb demo) big_mb=$(mb big)
echo "Start-up under Xvfb 1024x768, medians of $runs runs (first frame ms, peak RSS MB):"
printf '  %-28s %8s ms %8s MB\n' "floor (SDL2 + cairo)" "$floor_ms" "$floor_mb" \
  "launcher, demo medium" "$demo_ms" "$demo_mb" "launcher, 1,000 products" "$big_ms" "$big_mb"
r=$(ratio "$demo_ms" "$floor_ms")
echo "  start-up / floor:            $r (goal <= 1.3: $(verdict "$r" 1.3))"
r=$(ratio "$demo_mb" "$floor_mb")
echo "  peak memory / floor:         $r (goal <= 1.5: $(verdict "$r" 1.5))"
r=$(ratio "$big_ms" "$demo_ms")
echo "  1,000 products / demo:       $r (goal <= 2: $(verdict "$r" 2))"
