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

[ -x "$medium/Install" ] || {
  echo "FAIL: no portable launcher in $medium (scripts/portable.sh makes it)" >&2
  exit 1
}

for suite in "$@"; do
  # trixie renamed the library for its 64-bit time.
  gtk=libgtk-3-0
  [ "$suite" = trixie ] && gtk=libgtk-3-0t64
  root=$here/build/desktop-roots/$suite
  make_root "$root" "$suite" minbase "$gtk" || { echo "FAIL: no Debian $suite root" >&2; exit 1; }
  if in_root "$root" /sbin/ldconfig -p | grep -q libSDL2; then
    echo "FAIL: the $suite root has SDL2: it is no stock desktop" >&2
    exit 1
  fi
  rm -rf "$root/medium"
  cp -a "$medium" "$root/medium"
  # tour.sh starts one program: this one enters the root first.
  start=$(mktemp)
  trap 'rm -f "$start"' EXIT
  printf '#!/bin/bash\nsource %q\nroot_command %q /medium/Install\nexec "${root_command[@]}"\n' \
    "$here/scripts/roots.sh" "$root" >"$start"
  chmod +x "$start"
  echo "== Debian $suite"
  if ! xvfb-run -a -s "-screen 0 1024x768x24" "$here/scripts/tour.sh" "$start" "$shots/$suite"; then
    echo "FAIL: the portable launcher's tour on Debian $suite (screens in $shots/$suite)" >&2
    exit 1
  fi
done
echo "The portable launcher showed its pages on: $*"
