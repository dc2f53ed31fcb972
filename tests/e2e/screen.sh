# Shared by the end-to-end scripts: sourced, never run. The script sets $shots (the folder for
# screenshots), $shot (the working screenshot, .ppm) and $pid (the program under test, or empty);
# its own traps clean up.

fail() {
  echo "FAIL: $*" >&2
  import -window root "$shots/failure.png" 2>/dev/null && echo "screenshot: $shots/failure.png" >&2
  exit 1
}

# Waits up to $2 seconds (10 by default) for the program to end with 0; $1 says after what.
expect_exit() {
  local tries=$((${2:-10} * 5))
  for _ in $(seq "$tries"); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" || fail "the program ended with $?"
      pid=
      return
    fi
    sleep 0.2
  done
  fail "the program is still running after $1"
}

take() { import -window root -depth 8 "$shot"; }
# Keeps the last screenshot as $1.png beside the others.
save() { convert "$shot" "$shots/$1.png"; }
# Hex colours (RRGGBB) of the pixels "x,y" ... in the last screenshot, space separated.
hexes() {
  local f=
  for p in "$@"; do f+="%[hex:p{$p}] "; done
  convert "$shot" -format "${f% }" info:
}
