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

source tests/e2e/screen.sh
work=$(mktemp -d) xvfb=
trap 'stop_xserver; rm -rf "$work"' EXIT
start_xserver 1024x768
shots=build/portable/screenshots
rm -rf "$shots"
if ! timeout 120 scripts/tour.sh "$medium/Install" "$shots"; then
  echo "No display: the launcher's tour under Xvfb failed (see above); screenshots so far are in $shots/" >&2
  exit 1
fi
echo "No display: the launcher ran under Xvfb; screenshots of its pages are in $shots/"
