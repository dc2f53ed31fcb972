#!/bin/bash
# The medium author's previews show the faces customers see: "support apercu" of the demo medium
# gives the same pictures with the machine's fonts, with a user's fonts.conf that maps the
# programs' font names elsewhere (tests/e2e/user-fonts.conf) and with a fontconfig that knows no
# font at all.
#   support-fonts.sh <support program> <demo medium folder> <folder for the previews>
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
support=$(realpath "$1") medium=$(realpath "$2") shots=$(realpath -m "$3")
source "$here/tests/e2e/screen.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/user/fontconfig" "$work/none"
cp "$here/tests/e2e/user-fonts.conf" "$work/user/fontconfig/fonts.conf"
printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s/none/cache</cachedir></fontconfig>\n' \
  "$work" >"$work/none/fonts.conf"

preview() {
  local name=$1
  shift
  env "$@" "$support" apercu "$medium" --ecran 1024x768 --sortie "$shots/$name" >"$work/$name.log" 2>&1 ||
    fail "support apercu with the fonts \"$name\": $(cat "$work/$name.log")"
}
preview machine
preview user-conf XDG_CONFIG_HOME="$work/user"
preview none FONTCONFIG_FILE="$work/none/fonts.conf"
for name in user-conf none; do
  for page in accueil logiciels carte; do
    want=$shots/machine/1024x768-$page.png got=$shots/$name/1024x768-$page.png
    [ -s "$got" ] || fail "support apercu with the fonts \"$name\" wrote no $got"
    differ=$(compare -metric AE "$want" "$got" "${got%.png}-diff.png" 2>&1 || true)
    [ "$differ" = 0 ] ||
      fail "the preview of the page $page with the fonts \"$name\" differs from the machine's in $differ pixels (${got%.png}-diff.png)"
  done
done
echo "support apercu: the same previews with the machine's fonts, a user's fonts.conf and none"
