#!/usr/bin/env bash
# The Windows side of the test suite. Builds both Windows targets with mingw-w64 (presets win64,
# x86_64, and win32, i686, each with the tests), then runs the tests under wine through CTest, the
# i686 ones too where the kernel runs 32-bit programs (under Debian's 32-bit wine, which
# scripts/deps.sh installs there), in a wine prefix made for this run and removed after it: first
# the unit test programs (one wine process each) with wine's display-less driver, then a dual
# medium (both launchers) imaged by the Linux support tool, then the end-to-end tests, one at a
# time, in a private X server.
#   scripts/test-windows.sh [extra ctest arguments]
set -euo pipefail

# Debian's wine has no preloader: it reserves the addresses Windows programs expect only after the
# C library has set the process up, and the kernel starts the heap anywhere in the gigabyte above
# wine's loader (0x7d000000). About one start in a thousand the heap covered 0x7ffe0000, the page
# every Windows process shares with the system, and wine ended at once with "failed to map the
# shared user data" (exit status 1). Without address randomisation the heap always starts right
# after the loader, 48 MB below that page; every wine started from here inherits it.
if (((0x$(cat /proc/self/personality) & 0x40000) == 0)); then
  exec setarch "$(uname -m)" -R "$0" "$@"
fi

root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/e2e/screen.sh"
"$root/scripts/deps.sh" all  # the dual medium needs the Linux build too
jobs=${JOBS:-2}

werror=()
[ "${CI:-}" = true ] && werror=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
cd "$root"
cmake --preset win64 "${werror[@]}" >/dev/null
cmake --build --preset win64 -j "$jobs"
cmake --preset win32 "${werror[@]}" >/dev/null
cmake --build --preset win32 -j "$jobs"
presets=(win64)
if "$root/scripts/runs-32bit.sh"; then
  presets+=(win32)
  echo "32-bit: this kernel runs 32-bit programs; the i686 build's tests run under 32-bit wine"
else
  echo "32-bit: this kernel does not run 32-bit programs; the i686 build is compiled and linked, not run"
fi

prefix=$(mktemp -d /tmp/wine-tests.XXXXXX)
# Wine's own errors stay on: a test that fails says what wine saw.
export WINEPREFIX=$prefix WINEDEBUG=-all,err+all
# No offer to install wine's .NET and HTML engines: nothing here uses them.
export WINEDLLOVERRIDES="mscoree=;mshtml="
xvfb=
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$prefix"
  return 0
}
trap cleanup EXIT

# Making the prefix says what it lacks here (a display, 32-bit wine): nothing the tests use.
WINEDEBUG=-all wineboot --init
# Wine's own fonts (MS Sans Serif, Tahoma, ...) are found in the prefix only.
cp /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
# Windows can be made without a display; the new session below starts with that driver.
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
wineserver -k
# One wine session for all the tests, rather than one started and stopped per test program. Its
# first program starts the session's services and desktop, which live on with that program's
# output: started here, they keep no pipe of CTest's open (CTest would wait for its end).
start_session() {
  wineserver -p
  wine cmd /c exit </dev/null >/dev/null 2>&1
  # The desktop stays in use for the whole session (tests/windows/probe/SessionKeeper.cpp says
  # why), once the keeper says it holds it.
  local ready=$prefix/keeper-ready
  rm -f "$ready"
  wine build/win64/tests/session_keeper.exe "$(winepath -w "$ready")" </dev/null >/dev/null 2>&1 &
  poll 30 test -e "$ready" && return 0
  echo "FAIL: the wine session's desktop keeper did not start within 30 s" >&2
  return 1
}
start_session

# Wine names the Unix files through the C library's locale: a UTF-8 one that is surely installed.
# Its Windows side is then American English, whose ANSI code page is 1252, as a French system's:
# that of the catalogue files.
run_ctest() {
  local preset failed=0
  for preset in "${presets[@]}"; do
    env LC_ALL=C.UTF-8 ctest --preset "$preset" "$@" || failed=1
  done
  return $failed
}
status=0
run_ctest -j "$jobs" -LE wine_e2e "$@" || status=1

# A dual medium: the Windows demo medium with the portable Linux launcher beside Install.exe (the
# one media carry: scripts/portable.sh), checked and imaged by the Linux support tool (from the
# Linux half's build, asan-ubsan). The image must start both systems' launchers.
dual_medium() {
  cmake --preset asan-ubsan "${werror[@]}" >/dev/null
  cmake --build --preset asan-ubsan -j "$jobs" --target support
  local linux=build/asan-ubsan dual=build/win64/medium-dual iso=build/win64/medium-dual.iso
  local portable=build/portable/medium/Install
  [ -x "$portable" ] || { echo "FAIL: no portable launcher (scripts/portable.sh makes it)" >&2; return 1; }
  rm -rf "$dual" "$iso"
  cp -r build/win64/medium "$dual"
  # The licence of the faces the Linux launcher carries goes with it.
  cp "$portable" build/portable/medium/Polices-OFL.txt "$dual/"
  local -x LSAN_OPTIONS=suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0
  # Clean but for its unsigned programs: signing is for an image made with a certificate
  # (tests/windows/e2e/signed-medium.sh).
  local report
  report=$("$linux/support/support" verifier "$dual") || { echo "FAIL: $report" >&2; return 1; }
  if grep -v '(windows-unsigned)$' <<<"$report" | grep .; then
    echo "FAIL: the dual medium has warnings" >&2
    return 1
  fi
  "$linux/support/support" image "$dual" "$iso" --nom NORDALE
  local listing
  listing=$(xorriso -no_rc -indev "$iso" -find / -exec lsdl 2>/dev/null)
  for want in "-rwxr-xr-x .*'/Install'" "'/Install.exe'" "'/autorun.inf'" \
    "-rwxr-xr-x .*'/autorun.sh'"; do
    grep -q -- "$want\$" <<<"$listing" || { echo "FAIL: dual medium image lacks $want" >&2; return 1; }
  done
  echo "dual medium: $iso (Install, Install.exe, autorun.inf, autorun.sh)"
}
dual_medium || status=1

# The end-to-end tests drive the real programs with the mouse and the keyboard, in wine's own
# desktop (which draws the windows' frames as Windows does) on a private X server: a screen of
# $1 pixels at $2 dpi (the prefix's LogPixels, which wine reads as its session starts).
start_desktop() {
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$1" /f >/dev/null
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$2" /f >/dev/null
  wineserver -k
  stop_xserver
  work=$prefix start_xserver "$1"
  start_session
}
wine reg delete 'HKCU\Software\Wine\Drivers' /v Graphics /f >/dev/null
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null
start_desktop 1024x768 96
run_ctest -L '^wine_e2e$' "$@" || status=1
# Then a screen of twice the density, against what the runs at 96 dpi saw.
start_desktop 3840x2160 192
run_ctest -L '^wine_e2e_scaled$' "$@" || status=1
exit $status
