#!/usr/bin/env bash
# The medium's Linux programs as customers' machines can start them: built in a Debian 11 root, so
# that they need at most glibc 2.31, with the C++ runtime and SDL2 linked in, and dynamic links only
# to what a GTK 3 desktop has. Lays out the demo medium with them in build/portable/medium.
# The root (build/portable-root/) is made once and kept; making it needs root (mmdebstrap, chroot).
#   portable.sh [--while <command> [args...]] [--floor]
# With --floor, the start-up floor is built the same way too (build/portable/bench/floor_window).
# With --while, the build runs in the background (its output in build/portable.log) while the
# command runs, and is waited for: the two commands make the root while the host's packages install.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = --while ]; then
  shift
  mkdir -p build
  scripts/portable.sh >build/portable.log 2>&1 &
  build=$!
  status=0
  "$@" || status=$?
  if ! wait "$build"; then
    tail -30 build/portable.log >&2
    echo "portable: the build failed (build/portable.log)" >&2
    exit 1
  fi
  tail -1 build/portable.log
  exit "$status"
fi
targets=medium
[ "${1:-}" != --floor ] || targets="medium floor_window"
source scripts/roots.sh

root=build/portable-root/bullseye
packages=g++,make,cmake,pkg-config,dpkg-dev,xz-utils,libcairo2-dev,libpango1.0-dev
packages+=,libgdk-pixbuf-2.0-dev,libx11-dev,libxext-dev,libxrandr-dev,libxcursor-dev,libxi-dev
packages+=,libxss-dev,libxxf86vm-dev,libxinerama-dev,libxfixes-dev
# The script's digest in the stamp: a changed SDL build makes the root anew.
sdl="bash /src/scripts/portable-sdl.sh # $(sha256sum scripts/portable-sdl.sh | cut -c1-16)"
make_root "$root" bullseye apt "$packages" "$sdl"

# Inside the root its paths are /src/...; a configure with nothing changed rebuilds nothing. A cold
# start reads the program from the medium: optimised for size (160 KB less, the start's processor
# time the same), each function and datum in a section of its own, so that the linker leaves out
# what nothing uses.
in_root "$root" bash -c '
  set -e
  cd /src
  PKG_CONFIG_PATH=/opt/sdl2/lib/pkgconfig cmake -S . -B build/portable \
    -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-Os -DNDEBUG" -DVCL_BUILD_TESTS=OFF \
    -DVCL_BUILD_BENCH=ON -DVCL_BENCH_FLOOR_ONLY=ON \
    -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 \
    "-DCMAKE_CXX_FLAGS=-ffunction-sections -fdata-sections" \
    "-DCMAKE_EXE_LINKER_FLAGS=-static-libstdc++ -static-libgcc -Wl,--as-needed -s -Wl,--gc-sections" \
    >/dev/null
  cmake --build build/portable -j"$(nproc)" --target $1
' portable "$targets"
echo "portable: the demo medium with the portable launcher is in build/portable/medium"
