#!/usr/bin/env bash
# Builds the benchmarks (preset bench, in build/bench/; the Win32 floor with the win64-bench preset) and
# runs them all, printing the figures and each goal with its ratio, met or missed: paint times
# offscreen against bare cairo, icon decoding, start-up time and peak memory under Xvfb against
# the floor program, then Install.exe under wine against the Win32 floor.
# Usage: scripts/bench.sh [runs]   (start-up runs per program and screen, default 7)
# The machine should be otherwise idle: the figures are times.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/bench
runs=${1:-7}
{
  "$root/scripts/deps.sh" all
  (cd "$root" && cmake --preset bench)
  cmake --build "$build" -j2
} >&2

"$build/bench/paint_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_out="$build/paint.json" --benchmark_out_format=json >&2
"$root/bench/paint_goals.py" "$build/paint.json"
echo
echo "Decoding one catalogue icon of each kind:"
"$build/bench/decode_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  2>/dev/null | awk '/_median/ {printf "  %-28s %8s %s\n", $1, $4, $5}'
echo
"$root/scripts/bench-startup.sh" "$build" "$runs"
"$root/scripts/bench-wine.sh" "$runs"
