#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need, when missing.
# Usage: scripts/deps.sh [root|run|linux|windows|fuzz|assets|medium|all]   (default: all; fuzz,
# assets and medium are asked for only by the fuzzing script, whoever draws the assets again and
# the cold-start benchmark)
set -euo pipefail

# The portable build happens in a Debian root of its own: what makes the root comes first, so that
# the root can be made while the rest installs.
root=(mmdebstrap debian-archive-keyring mount)
# make run: besides the root, the host starts the launcher (under Xvfb without a display) and has
# the desktop libraries it links.
run=("${root[@]}" xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick xdg-utils libcairo2
  libpangocairo-1.0-0 libgdk-pixbuf-2.0-0 fonts-liberation fonts-dejavu-core)
linux=("${run[@]}" cmake g++ make pkg-config libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsdl2-dev libx11-dev libcairo2-dev libpango1.0-dev libgdk-pixbuf-2.0-dev zlib1g-dev openbox xorriso
  osslsigncode openssl python3)
windows=(mingw-w64 g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine wine64 fonts-wine googletest
  xvfb xdotool imagemagick libz-mingw-w64-dev)

# Where the kernel runs 32-bit programs, the i686 build runs too, under Debian's 32-bit wine.
here=$(cd "$(dirname "$0")" && pwd)
"$here/runs-32bit.sh" && windows+=(wine32:i386)
fuzz=(clang libclang-rt-14-dev)
# Only to draw the checked-in assets again (assets/make_assets.py): the pictures and the faces.
assets=(python3-pil python3-fonttools fonts-liberation2)
# The cold start from a medium (scripts/bench-medium.sh): its throttled file system.
medium=(libfuse3-dev fuse3 e2fsprogs mount)

want=()
case "${1:-all}" in
  fuzz) want=("${fuzz[@]}") ;;
  assets) want=("${assets[@]}") ;;
  medium) want=("${medium[@]}") ;;
  root) want=("${root[@]}") ;;
  run) want=("${run[@]}") ;;
  linux) want=("${linux[@]}") ;;
  windows) want=("${windows[@]}") ;;
  all) want=("${linux[@]}" "${windows[@]}") ;;
  *) echo "usage: $0 [root|run|linux|windows|fuzz|assets|medium|all]" >&2; exit 2 ;;
esac

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages; run as root:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
# The :i386 packages come from the archive's i386 half, which dpkg must know of first.
if printf '%s\n' "${missing[@]}" | grep -q ':i386$' && ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
fi
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
