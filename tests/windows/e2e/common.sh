# Shared by the end-to-end tests under wine: sourced, never run. They need the wine prefix and
# the X server that scripts/test-windows.sh provides ($WINEPREFIX, $DISPLAY, with wine showing its
# own desktop there), $probe, the window probe program, and $shots, the folder for the
# screenshots.
[ -n "${WINEPREFIX:-}" ] && [ -n "${DISPLAY:-}" ] || {
  echo "FAIL: run through scripts/test-windows.sh (needs WINEPREFIX and DISPLAY)" >&2
  exit 1
}
mkdir -p "$shots"
pid=
shot=$(mktemp --suffix=.ppm)  # uncompressed: quick to write and read

source "$(dirname "${BASH_SOURCE[0]}")/../../e2e/screen.sh"

stop() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -f "$shot" "${program_log:-}"
  return 0
}
trap stop EXIT

# The client area of the window titled exactly $1, on the screen, into cx, cy, cw and ch; waits up
# to 15 s for the window. The pages and clicks of screen.sh are of the window under test, whose
# corner the script puts in client_x and client_y.
client() {
  local rect
  rect=$(wine "$probe" "$1" 2>/dev/null | tr -d '\r') || fail "no window \"$1\""
  read -r cx cy cw ch <<<"$rect"
}

# Keeps the client area found last, as the last screenshot shows it, as $1.png beside the others.
save_client() { convert "$shot" -crop "${cw}x$ch+$cx+$cy" +repage "$shots/$1.png"; }
# Wine's windows take longer to show.
until_seconds=8
