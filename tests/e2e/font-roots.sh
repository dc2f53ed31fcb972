# shellcheck shell=bash
# Copies of the stock desktop roots (scripts/roots.sh) that differ only in their fonts. Sourced by
# the end-to-end scripts after scripts/roots.sh.
#
# font_root <suite> <fonts>
#   Sets $font_root to the root of Debian <suite> with the fonts named: "gtk" (what libgtk-3-0
#   brings, as in the stock root), "liberation" (that and Liberation 2), "noto" (Noto only),
#   "urw" (URW only), "none" (no font file at all), or "user-conf" (gtk's, and a user's
#   fonts.conf, tests/e2e/user-fonts.conf).
#   Each copy is made once, kept in build/font-roots/ with a stamp of what it was made from; the
#   stock root itself is left to the tests that use it, which may run at the same time.

# shellcheck disable=SC2154  # roots_source: set by scripts/roots.sh
font_roots_dir=$roots_source/build/font-roots

# What each copy changes, run inside it.
font_root_setup() {
  local apt='apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends'
  # Every installed font package but those matching KEEP, removed.
  # shellcheck disable=SC2016  # expanded inside the root
  local purge='dpkg --purge --force-depends $(dpkg-query -W -f "\${Package} \${db:Status-Status}\n" "fonts-*" | awk -v keep="KEEP" '"'"'$2 == "installed" && $1 !~ keep {print $1}'"'"')'
  case $1 in
    gtk) echo ":" ;;
    liberation) echo "$apt fonts-liberation2" ;;
    noto) echo "$apt fonts-noto-core && ${purge/KEEP/^fonts-noto}" ;;
    urw) echo "$apt fonts-urw-base35 && ${purge/KEEP/^fonts-urw}" ;;
    none) echo "${purge/KEEP/^\$} && rm -rf /usr/share/fonts /var/cache/fontconfig" ;;
    # The digest in the stamp: a changed file makes the copy anew.
    user-conf) echo "mkdir -p /root/.config/fontconfig && cp /src/tests/e2e/user-fonts.conf /root/.config/fontconfig/fonts.conf # $(sha256sum "$roots_source/tests/e2e/user-fonts.conf" | cut -c1-16)" ;;
  esac
}

font_root() {
  local suite=$1 fonts=$2
  make_desktop_root "$suite" || return 1
  local base=$roots_source/build/desktop-roots/$suite
  font_root=$font_roots_dir/$suite-$fonts
  local setup stamp
  setup=$(font_root_setup "$fonts")
  [ -n "$setup" ] || { echo "font-roots: no such set of fonts: $fonts" >&2; return 1; }
  stamp="$(cat "$base.stamp") | $setup"
  if [ -f "$font_root.stamp" ] && [ "$(cat "$font_root.stamp")" = "$stamp" ]; then
    return 0
  fi
  echo "font-roots: making $font_root (once; cached)"
  rm -rf "$font_root" "$font_root.stamp"
  mkdir -p "$font_roots_dir"
  cp -a "$base" "$font_root"
  rm -rf "$font_root/medium"
  if ! in_root "$font_root" bash -c "$setup" >"$font_root.log" 2>&1; then
    tail -20 "$font_root.log" >&2
    echo "font-roots: setting up $font_root failed (log: $font_root.log)" >&2
    return 1
  fi
  echo "$stamp" >"$font_root.stamp"
}
