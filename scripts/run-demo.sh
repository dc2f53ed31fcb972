#!/usr/bin/env bash
# Builds the launcher and lays out the demo medium, then starts it. Without a display it runs
# under Xvfb, saves screenshots of its three pages and says where.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh linux
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DVCL_BUILD_TESTS=OFF >/dev/null
cmake --build build-release -j"$(nproc)" --target medium
medium=build-release/medium

if [ -n "${DISPLAY:-}" ]; then
  exec "$medium/Install"
fi

shots=build-release/screenshots
mkdir -p "$shots"
xvfb-run -a -s "-screen 0 1024x768x24" scripts/tour.sh "$medium/Install" "$shots"
echo "No display: the launcher ran under Xvfb; screenshots of its pages are in $shots/"
