#!/usr/bin/env bash
# Builds one fuzz target with the fuzz preset (clang, libFuzzer, address and undefined-behaviour
# sanitizers) and runs it for 60 seconds, or the number of seconds given, on a corpus seeded with
# the test files of its kind. Exits non-zero when the fuzzer finds a fault; the input that
# caused it is left in build/fuzz-runs/<kind>/ (crash-*, leak-*, timeout-*, oom-*).
# Usage: scripts/fuzz.sh bmp|ico|jpg|wmf|emf|profile [seconds]
#        (installs clang and its run-time first if missing)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:?usage: $0 bmp|ico|jpg|wmf|emf|profile [seconds]}
seconds=${2:-60}
case "$kind" in
  bmp | ico | jpg | wmf | emf) seeds=("$root"/tests/data/pictures/*."$kind") ;;
  profile) seeds=("$root"/tests/data/profile/*.ini) ;;
  *) echo "usage: $0 bmp|ico|jpg|wmf|emf|profile [seconds]" >&2; exit 2 ;;
esac
"$root/scripts/deps.sh" fuzz
cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2 --target "${kind}_fuzzer"

out=$root/build/fuzz-runs/$kind
mkdir -p "$out/corpus"
cp "${seeds[@]}" "$out/corpus/"
cd "$out"
# The font libraries' caches live as long as the process: not leaks of ours.
export LSAN_OPTIONS=suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0
# A picture may take 250 ms and 64 MB; the fuzzer's limits leave room for the sanitizers.
"$root/build/fuzz/fuzz/${kind}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
  -print_final_stats=1 corpus
