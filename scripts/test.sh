#!/usr/bin/env bash
# The whole test suite: every Linux test (offscreen, X window and end to end) in one build under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the Windows builds and their tests under
# Wine. Installs what is missing first. Any part that cannot run fails the whole.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh root
mkdir -p build
# The stock desktops the portable launcher's end-to-end test starts it in: mostly downloads, made
# while everything else installs and builds.
(source scripts/roots.sh && make_desktop_root bullseye && make_desktop_root trixie) \
  >build/desktop-roots.log 2>&1 &
desktop_roots=$!
# The portable medium, which the suites check and run where customers are.
scripts/portable.sh --while scripts/deps.sh all
jobs=$(nproc)
# CI builds with warnings as errors; a developer's build only shows them.
werror=()
[ "${CI:-}" = true ] && werror=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)

echo "== Linux (asan-ubsan)"
SECONDS=0
cmake --preset asan-ubsan "${werror[@]}" >/dev/null
cmake --build --preset asan-ubsan -j"$jobs"
if ! wait "$desktop_roots"; then
  tail -20 build/desktop-roots.log >&2
  echo "FAIL: the stock desktop roots could not be made (build/desktop-roots.log)" >&2
  exit 1
fi
ctest --preset asan-ubsan -j"$jobs"
echo "== Linux: ${SECONDS} s"

echo "== Windows"
SECONDS=0
scripts/test-windows.sh
echo "== Windows: ${SECONDS} s"
