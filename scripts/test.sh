#!/usr/bin/env bash
# The whole test suite: the Linux build and its tests, then the Windows builds and their tests
# under Wine. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh all
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build -j"$(nproc)"
(cd build && ctest --output-on-failure -j"$(nproc)")
if [ -x scripts/test-windows.sh ]; then
  scripts/test-windows.sh
fi
