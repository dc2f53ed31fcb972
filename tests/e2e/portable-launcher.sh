#!/bin/bash
# End to end where customers are: the portable launcher copied into stock Debian systems that hold
# a GTK 3 desktop's libraries and nothing installed for it, started under Xvfb; it must show its
# home page and, on a click on Logiciels, the software page (scripts/tour.sh drives it).
# The roots are made once with mmdebstrap and kept in build/desktop-roots/.
#   portable-launcher.sh <portable medium folder> <folder for the screenshots> <suite>...
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
medium=$(realpath "$1") shots=$(realpath -m "$2")
shift 2
source "$here/scripts/roots.sh"
source "$here/tests/e2e/screen.sh"

[ -x "$medium/Install" ] || {
  echo "FAIL: no portable launcher in $medium (scripts/portable.sh makes it)" >&2
  exit 1
}

for suite in "$@"; do
  root=$here/build/desktop-roots/$suite
  make_desktop_root "$suite" || { echo "FAIL: no Debian $suite root" >&2; exit 1; }
  if in_root "$root" /sbin/ldconfig -p | grep -q libSDL2; then
    echo "FAIL: the $suite root has SDL2: it is no stock desktop" >&2
    exit 1
  fi
  rm -rf "$root/medium"
  cp -a "$medium" "$root/medium"
  echo "== Debian $suite"
  work=$(mktemp -d) xvfb=''
  trap 'stop_xserver; rm -rf "$work"' EXIT
  start_xserver
  # tour.sh starts one program: this one enters the root first.
  root_starter "$root" /medium/Install "$work/start"
  "$here/scripts/tour.sh" "$work/start" "$shots/$suite" ||
    fail "the portable launcher's tour on Debian $suite (screens in $shots/$suite)"
  stop_xserver
  rm -rf "$work"
done
echo "The portable launcher showed its pages on: $*"
