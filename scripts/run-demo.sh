#!/usr/bin/env bash
# Builds the portable launcher and lays out the demo medium with it, then starts it. Without a
# display it runs under Xvfb, saves screenshots of its three pages and says where.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh root
scripts/portable.sh --while scripts/deps.sh run
medium=build/portable/medium

if [ -n "${DISPLAY:-}" ]; then
  exec "$medium/Install"
fi

shots=build/portable/screenshots
rm -rf "$shots"
if ! timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" scripts/tour.sh "$medium/Install" "$shots"; then
  echo "No display: the launcher's tour under Xvfb failed (see above); screenshots so far are in $shots/" >&2
  exit 1
fi
echo "No display: the launcher ran under Xvfb; screenshots of its pages are in $shots/"
