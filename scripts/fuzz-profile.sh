#!/usr/bin/env bash
# Builds the profile reader's fuzz target (libFuzzer, with the address and undefined-behaviour
# sanitizers) and runs it for 60 seconds, or the number of seconds given, on a corpus seeded
# with the test catalogues. Exits non-zero when the fuzzer finds a fault; the input that caused
# it is left in the output folder.
# Usage: scripts/fuzz-profile.sh [seconds]      (installs clang and its run-time first if missing)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" fuzz
out=$root/build/fuzz-profile
mkdir -p "$out/corpus"

clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -I"$root" "$root/fuzz/profile_fuzzer.cpp" "$root/vcl/formats/ProfileReader.cpp" "$root/vcl/Ansi.cpp" \
  -o "$out/profile_fuzzer"
cp "$root"/tests/data/profile/*.ini "$out/corpus/"

cd "$out"
./profile_fuzzer -max_total_time="${1:-60}" -rss_limit_mb=2048 -print_final_stats=1 corpus
