#!/bin/bash
# The portable launcher's pages are the same picture whatever fonts the desktop has: its home,
# software and card pages at 1024x768 and 1920x1080 in copies of the stock Debian roots that
# differ only in their fonts (tests/e2e/font-roots.sh) must be pixel for pixel those of the first
# suite's root with what GTK 3 brings, for a user's fonts.conf that maps the programs' font names
# elsewhere too, and in every suite given; nothing is written to the medium or the root.
#   [FONT_SETS="gtk ..."] portable-fonts.sh <portable medium folder> <folder for the screenshots> <suite>...
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
medium=$(realpath "$1") shots=$(realpath -m "$2")
shift 2
source "$here/scripts/roots.sh"
source "$here/tests/e2e/font-roots.sh"
source "$here/tests/e2e/screen.sh"

[ -x "$medium/Install" ] || fail "no portable launcher in $medium (scripts/portable.sh makes it)"
# FONT_SETS names others (tests/e2e/font-roots.sh), gtk's first.
read -ra fonts <<<"${FONT_SETS:-gtk liberation noto none user-conf}"
pages=(accueil logiciels orvexpci)

# What the root's fontconfig makes of "Arial": the proof that the roots differ where it matters.
arial_in() { in_root "$1" fc-match -f '%{family[0]}' Arial 2>/dev/null || true; }
font_files_in() { find "$1/usr/share/fonts" -type f 2>/dev/null | wc -l; }

first=$1
work=$(mktemp -d) xvfb=''
trap 'stop_xserver; rm -rf "$work"' EXIT
for suite in "$@"; do
  for set in "${fonts[@]}"; do
    font_root "$suite" "$set" || fail "no Debian $suite root with the fonts \"$set\""
    root=$font_root
    case $set in
      none) [ "$(font_files_in "$root")" -eq 0 ] || fail "the $suite root \"none\" still has font files" ;;
      user-conf) [ "$(arial_in "$root")" = "DejaVu Serif" ] ||
        fail "the user's fonts.conf in the $suite root does not map Arial (fc-match: $(arial_in "$root"))" ;;
    esac
    echo "== Debian $suite, fonts \"$set\": fontconfig's Arial is \"$(arial_in "$root")\""
    rm -rf "$root/medium"
    cp -a "$medium" "$root/medium"
    root_starter "$root" /medium/Install "$work/start"
    touch "$work/before"
    for size in 1024x768 1920x1080; do
      start_xserver "$size"
      "$here/scripts/tour.sh" "$work/start" "$shots/$suite/$set/$size" ||
        fail "the portable launcher's tour on Debian $suite with the fonts \"$set\" at $size"
      stop_xserver
    done
    # The faces are in the program's memory only: nothing on the medium or in the root changes
    # (but the resolver's file, which entering the root copies in).
    written=$(find "$root" -xdev -newer "$work/before" ! -type d ! -path "$root/tmp/*" \
      ! -path "$root/etc/resolv.conf" -print -quit)
    [ -z "$written" ] || fail "the launcher left $written behind in the Debian $suite root \"$set\""
    rm -rf "$root/medium"
  done
  for set in "${fonts[@]}"; do
    for size in 1024x768 1920x1080; do
      for page in "${pages[@]}"; do
        want=$shots/$first/gtk/$size/$page.png got=$shots/$suite/$set/$size/$page.png
        [ "$want" = "$got" ] && continue
        differ=$(compare -metric AE "$want" "$got" "${got%.png}-diff.png" 2>&1 || true)
        [ "$differ" = 0 ] ||
          fail "Debian $suite, fonts \"$set\", $size: the page $page differs from Debian $first's with GTK's fonts in $differ pixels (see ${got%.png}-diff.png)"
      done
    done
  done
  echo "Debian $suite: the pages of Debian $first with GTK's fonts, with the fonts ${fonts[*]}"
done
