#!/usr/bin/env bash
# Start-up benchmark under a private Xvfb (no window manager), at 1024 x 768, 1920 x 1080 and
# 3840 x 2160 with the desktop at 200 % (Xft.dpi 192; the floor paints as many device pixels):
# time from exec to the first complete frame, processor time by then and peak resident memory, for the
# launcher on the demo medium, the floor program (same libraries, same window, only the stretched
# background) and the launcher on a catalogue of 1,000 products. Runs are interleaved; medians are
# printed with each goal, then the start-up curve for 10 to 10,000 products.
# Usage: scripts/bench-startup.sh [build-dir] [runs]   (defaults: build/bench, 7)
# The build must have been made with the bench preset (scripts/bench.sh does it). MEDIUM names
# another laid-out medium whose launcher to time (build/portable/medium: the portable one).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/bench}" && pwd)
runs=${2:-7}
probe=$build/bench/first_frame_probe
floor=$build/bench/floor_window
medium=${MEDIUM:-$build/medium}
for f in "$probe" "$floor" "$medium/Install"; do
  [ -x "$f" ] || { echo "missing $f: build with scripts/bench.sh first" >&2; exit 1; }
done

# shellcheck source=scripts/bench-common.sh
source "$root/scripts/bench-common.sh"
work=$(mktemp -d)
trap 'stop_xserver; rm -rf "$work"' EXIT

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

# The products the launcher lists: the section names fit a 16,384-byte list, each with its zero,
# then a final zero, as in the program it replaces.
listed_products() {
  awk '{sub(/\r$/, "")} /^\[.*\]$/ {used += length($0) - 1; if (used + 1 > 16384) exit;
    if ($0 ~ /^\[Produit/) n++} END {print n}' "$1"
}
declare -A listed wall

# Points that show only in each program's finished frame: the Logiciels disc, the Quitter button,
# the Catalogue and Orvex-PCI cards (for the floor, all background). Their colours are read once
# from each program's settled screen.
declare -A points=([1024x768]="490,140 440,702 162,230 880,230"
  [1920x1080]="940,186 930,975 252,293 1668,293" [3840x2160]="1880,372 1860,1950 504,586 3336,586")
# The desktop's dpi on each screen: the largest is a 200 % one, laid out as 1920 x 1080.
declare -A screen_dpi=([1024x768]=96 [1920x1080]=96 [3840x2160]=192)
declare -A program=([floor]=$floor [demo]=$medium/Install [big]=$work/medium1000/Install)
declare -A label=([floor]="floor (SDL2 + cairo)" [demo]="launcher, demo medium"
  [big]="launcher, 1,000 products")

# Appends one run of the program to $work/<name>.txt.
measure() {
  local name=$1 path=$2 ref
  if [ "$path" = "$floor" ]; then ref=("${floor_ref[@]}"); else ref=("${launcher_ref[@]}"); fi
  "$probe" --settle 500 "${ref[@]}" -- "$path" | record_run "$work/$name.txt"
}

for size in 1024x768 1920x1080 3840x2160; do
  start_xserver "$size" "${screen_dpi[$size]}"
  read -r -a at <<<"${points[$size]}"
  read -r -a launcher_ref <<<"$("$probe" --settle 3000 "${at[@]}" -- "$medium/Install")"
  read -r -a floor_ref <<<"$("$probe" --settle 3000 "${at[@]}" -- "$floor")"
  frames_differ at launcher_ref floor_ref
  rm -f "$work"/{floor,demo,big}.txt
  for ((run = 1; run <= runs; run++)); do
    for name in floor demo big; do measure "$name" "${program[$name]}"; done
  done
  echo "Start-up under Xvfb $size at ${screen_dpi[$size]} dpi, medians of $runs runs:"
  figures_header
  for name in floor demo big; do figures_line "${label[$name]}" "$work/$name.txt"; done
  goal "start-up / floor (wall)" 1 "$work/demo.txt" "$work/floor.txt" 1.3
  goal "start-up / floor (CPU)" 2 "$work/demo.txt" "$work/floor.txt" 1.3
  goal "peak memory / floor" 3 "$work/demo.txt" "$work/floor.txt" 1.4
  goal "1,000 products / demo medium (wall)" 1 "$work/big.txt" "$work/demo.txt" 2
  goal "1,000 products / demo medium (CPU)" 2 "$work/big.txt" "$work/demo.txt" 2
  echo

  if [ "$size" = 1024x768 ]; then
    rm -f "$work"/medium*.txt
    for ((run = 1; run <= 3; run++)); do
      for n in 10 100 1000 10000; do measure "medium$n" "$work/medium$n/Install"; done
    done
    echo "Start-up against the number of products (Xvfb $size, medians of 3 runs):"
    printf '  %-10s %8s %14s %10s %10s %16s\n' products listed "first frame ms" "CPU ms" \
      "peak MB" "ms per product"
    previous=
    for n in 10 100 1000 10000; do
      listed[$n]=$(listed_products "$work/medium$n/Logiciels/Logiciels.log")
      wall[$n]=$(column_median "$work/medium$n.txt" 1)
      slope=
      [ -n "$previous" ] && slope=$(awk -v a="${wall[$previous]}" -v b="${wall[$n]}" \
        -v m="${listed[$previous]}" -v n="${listed[$n]}" 'BEGIN {printf "%.2f", (b - a) / (n - m)}')
      printf '  %-10s %8s %14s %10s %10s %16s\n' "$n" "${listed[$n]}" "${wall[$n]}" \
        "$(column_median "$work/medium$n.txt" 2)" \
        "$(column_median "$work/medium$n.txt" 3 | awk '{printf "%.1f", $1 / 1024}')" "$slope"
      previous=$n
    done
    # Each product costs the same however many there are: quadratic growth would double the cost
    # of a product from the 100-1,000 stretch to the one above 1,000.
    growth=$(awk -v a="${wall[100]}" -v b="${wall[1000]}" -v c="${wall[10000]}" \
      -v m="${listed[100]}" -v n="${listed[1000]}" -v o="${listed[10000]}" \
      'BEGIN {printf "%.2f", ((c - b) / (o - n)) / ((b - a) / (n - m))}')
    goal_line "per product above 1,000 / from 100 to 1,000" "$growth" 1.5
    echo
  fi
  stop_xserver
done
