#!/usr/bin/env bash
# Builds the benchmarks (preset bench, in build/bench/) and runs them all, printing the figures:
# paint times offscreen against bare cairo, then start-up time and peak memory under Xvfb.
# Usage: scripts/bench.sh [runs]   (start-up runs per program, default 11)
# The machine should be otherwise idle: the figures are wall-clock times.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/bench
"$root/scripts/deps.sh" linux
(cd "$root" && cmake --preset bench >/dev/null)
cmake --build "$build" -j2

"$build/bench/paint_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_out="$build/paint.json" --benchmark_out_format=json
echo
"$root/bench/paint_goals.py" "$build/paint.json"
echo
"$root/scripts/bench-startup.sh" "$build" "${1:-11}"
