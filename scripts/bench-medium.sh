#!/usr/bin/env bash
# Cold start from the medium: the laid-out demo medium in an ext4 image (the machines' kernels
# here lack iso9660; a fresh ext4 reads its files as contiguously as a disc does), attached read-only to a fresh loop device for every run, so that
# nothing of it is in the page cache. Per program (the portable Install, Install.exe under wine,
# and their floors from bench-startup.sh and bench-wine.sh, all in the same image), at 1024 x 768:
#   - what the loop device read (its stat file's sectors) from the program's start to its first
#     complete frame, the device's read-ahead set to the 128 KB of a CD drive or a USB stick
#     (READ_AHEAD_KB gives another: a loop device's own here is 2560);
#   - the first frame's time from the same medium throttled by bench/throttle_fs to a 24x CD
#     (3.6 MB/s and 80 ms for every request that does not follow on from the last) and to a
#     USB 2.0 stick (25 MB/s), against the floor read the same way, and against the floor reading
#     the catalogue's files too (the catalogue and its icons: seeks the floor alone never pays).
#     The CD's head follows the disc that `support image` makes of each copy (its files' places
#     from xorriso), so that a file laid out right after the last one read costs no seek; with
#     DISC=0, every file has a place of its own, as in the figures before the disc's order.
# Usage: scripts/bench-medium.sh [runs]   (default 5; as root: loop devices and mounts)
# PLATFORMS="linux" or "windows" times one platform only (default both).
# The programs: LAUNCHER, FLOOR, LAUNCHER_EXE, FLOOR_EXE (defaults: the portable build's, the
# bench and win64-bench builds'); each is timed in a copy of the demo medium, in the launcher's
# place and name. SUPPORT: the support program that lays out the discs (default the bench
# build's). Builds to stderr.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-5}
read_ahead=${READ_AHEAD_KB:-128}
# shellcheck source=scripts/bench-common.sh
source "$root/scripts/bench-common.sh"
[ "$(id -u)" -eq 0 ] || { echo "bench-medium.sh: loop devices and mounts need root" >&2; exit 1; }

(
  cd "$root"
  scripts/deps.sh all && scripts/deps.sh medium
  cmake --preset bench && cmake --build build/bench -j4 --target first_frame_probe floor_window throttle_fs support
  cmake --preset win64-bench && cmake --build build/win64-bench -j4 --target medium floor_win32
  [ -n "${LAUNCHER:-}" ] && [ -n "${FLOOR_PORTABLE:-}" ] || scripts/portable.sh --floor
) >&2
probe=$root/build/bench/bench/first_frame_probe
throttle=$root/build/bench/bench/throttle_fs
support=${SUPPORT:-$root/build/bench/support/support}
declare -A program=([linux]=${LAUNCHER:-$root/build/portable/medium/Install}
  [linuxfloor]=${FLOOR:-$root/build/bench/bench/floor_window}
  [windows]=${LAUNCHER_EXE:-$root/build/win64-bench/medium/Install.exe}
  [windowsfloor]=${FLOOR_EXE:-$root/build/win64-bench/bench/floor_win32.exe})
program[linuxfiles]=${program[linuxfloor]} program[windowsfiles]=${program[windowsfloor]}
# The floor built as the portable launcher is, SDL2 and the C++ runtime inside: what the Linux
# launcher's packaging costs, apart from its own work.
program[linuxportable]=${FLOOR_PORTABLE:-$root/build/portable/bench/floor_window}
declare -A label=([linux]="Install (portable)" [linuxfloor]="floor (SDL2 + cairo)"
  [linuxfiles]="floor + catalogue files" [linuxportable]="portable floor (SDL2 inside)"
  [windows]="Install.exe (wine)"
  [windowsfloor]="Win32 floor (wine)" [windowsfiles]="Win32 floor + catalogue files")
platforms=(${PLATFORMS:-linux windows})
names=()
for platform in "${platforms[@]}"; do names+=("$platform" "${platform}floor" "${platform}files"); done
[[ " ${platforms[*]} " != *" linux "* ]] || names+=(linuxportable)
# What the launcher reads of the demo medium before its first page, in its order.
catalogue_files=(Logiciels/Logiciels.log)
for icon in $(sed -n 's/^Icone=\([^\r]*\)\r\?$/\1/p' "$root/demo/medium/Logiciels/Logiciels.log"); do
  catalogue_files+=("Logiciels/Images/$icon")
done
declare -A program_in_image refs
wine=$(command -v wine)

work=$(mktemp -d /tmp/bench-medium.XXXXXX)
mnt=$work/mnt fast=$work/fast
mkdir -p "$mnt" "$fast"
loop='' throttle_pid=''
# A wine server can hold a file of the medium a moment after its program ended: those mounts go
# lazily.
detach() {
  if mountpoint -q "$fast"; then fusermount3 -u "$fast" 2>/dev/null || fusermount3 -uz "$fast"; fi
  if [ -n "$throttle_pid" ]; then wait "$throttle_pid" || true; fi
  throttle_pid=
  if mountpoint -q "$mnt"; then umount "$mnt" 2>/dev/null || umount -l "$mnt"; fi
  if [ -n "$loop" ]; then losetup -d "$loop"; fi
  loop=
}
cleanup() {
  detach || true
  stop_session
  stop_xserver
  rm -rf "$work"
}
trap cleanup EXIT

# One medium folder per program, the program in the launcher's place and name, all in one image;
# and the places of its files on the disc that support makes of it (forced: the copies lack the
# installers).
for name in "${names[@]}"; do
  [ -f "${program[$name]}" ] || { echo "missing ${program[$name]}" >&2; exit 1; }
  folder=$work/image/$name
  mkdir -p "$folder"
  cp -r "$root/demo/medium/." "$folder/"
  launcher=Install
  [[ $name != windows* ]] || launcher=Install.exe
  cp "${program[$name]}" "$folder/$launcher"
  program_in_image[$name]=$name/$launcher
  "$support" image --forcer "$folder" "$work/$name.iso" >/dev/null 2>&1 ||
    { echo "support could not lay out the disc of $name" >&2; exit 1; }
  xorriso -no_rc -indev "$work/$name.iso" -find / -type f -exec report_lba -- 2>/dev/null |
    sed -n "s|^File data lba: *[0-9]* *, *\([0-9]*\) *,.*, '\(.*\)'\$|\1 /$name\2|p" >>"$work/disc.map"
  rm "$work/$name.iso"
done
disc_map=$work/disc.map
[ "${DISC:-1}" != 0 ] || disc_map=/dev/null
size_kb=$(du -sk "$work/image" | cut -f1)
mkfs.ext4 -q -d "$work/image" "$work/medium.img" $((size_kb * 3 / 2 + 4096))k >&2

# Attaches the image to a fresh loop device and mounts it on $mnt; sets loop.
attach() {
  loop=$(losetup -f --show -r "$work/medium.img")
  echo "$read_ahead" >"/sys/block/${loop#/dev/}/queue/read_ahead_kb"
  mount -t ext4 -o ro,noload "$loop" "$mnt"
}
sectors_read() { awk '{print $3}' "/sys/block/${loop#/dev/}/stat"; }

# Runs the probe on a program of the image seen through folder, in its medium's folder, with the
# reference colours of the name; its output in $work/probe.out (a file: a wine process started on
# the way could hold a pipe open).
run_probe() {
  local name=$1 folder=$2 settle=$3 path ref files=() runner=()
  path=$folder/${program_in_image[$name]}
  read -r -a ref <<<"${refs[$name]}"
  [[ $name != *files ]] || files=("${catalogue_files[@]}")
  [[ $name != windows* ]] || runner=("$wine")
  (cd "$(dirname "$path")" &&
    "$probe" --settle "$settle" "${ref[@]}" -- "${runner[@]}" "$path" "${files[@]}") \
    >"$work/probe.out"
}

# The kilobytes the device read from the program's start to its first frame (the program is ended
# there), one line a run.
measure_bytes() {
  local name=$1 before
  attach
  before=$(sectors_read)
  run_probe "$name" "$mnt" 0
  echo $((($(sectors_read) - before) / 2)) >>"$work/$name-kb.txt"
  detach
}

# One throttled run: first frame ms, CPU ms and peak memory appended to $work/<name>-<medium>.txt.
measure_throttled() {
  local name=$1 medium=$2 rate latency
  case $medium in
    cd) rate=3600000 latency=80000 ;;
    usb) rate=25000000 latency=0 ;;
  esac
  attach
  THROTTLE_FS_DISC=$disc_map "$throttle" "$mnt" "$fast" "$rate" "$latency" &
  throttle_pid=$!
  mounted() { mountpoint -q "$fast"; }
  poll 5 mounted || { echo "throttle_fs did not mount" >&2; exit 1; }
  run_probe "$name" "$fast" 0
  record_run "$work/$name-$medium.txt" <"$work/probe.out"
  detach
}

make_wine_prefix "$work/prefix" >&2
start_xserver 1024x768
start_session 1024x768
# The finished frame's colours, read once from each program's settled screen (from the image,
# cold once).
refs=([linux]="490,140 440,702 162,230 880,230" [windows]="$(button_points 1024 768)")
refs[linuxfloor]=${refs[linux]} refs[windowsfloor]=${refs[windows]}
refs[linuxfiles]=${refs[linux]} refs[windowsfiles]=${refs[windows]} refs[linuxportable]=${refs[linux]}
attach
for name in "${names[@]}"; do
  run_probe "$name" "$mnt" 3000
  refs[$name]=$(cat "$work/probe.out")
done
detach
# shellcheck disable=SC2034 # the arrays are read through frames_differ's namerefs
for platform in "${platforms[@]}"; do
  read -r -a points <<<"${refs[$platform]//=??????/}"
  read -r -a launcher_ref <<<"${refs[$platform]}"
  read -r -a floor_ref <<<"${refs[${platform}floor]}"
  frames_differ points launcher_ref floor_ref
done

for ((run = 1; run <= runs; run++)); do
  for name in "${names[@]}"; do
    measure_bytes "$name"
    measure_throttled "$name" cd
    measure_throttled "$name" usb
  done
done

echo "Cold start from the medium (ext4 image on a fresh loop device per run, read-ahead $read_ahead KB),"
echo "Xvfb 1024 x 768, medians of $runs runs:"
printf '  %-30s %10s %12s %14s %14s\n' "" "size KB" "read KB" "CD 24x ms" "USB 2.0 ms"
for name in "${names[@]}"; do
  printf '  %-30s %10s %12s %14s %14s\n' "${label[$name]}" \
    "$((($(stat -c %s "${program[$name]}") + 1023) / 1024))" "$(median <"$work/$name-kb.txt")" \
    "$(column_median "$work/$name-cd.txt" 1)" "$(column_median "$work/$name-usb.txt" 1)"
done
for platform in "${platforms[@]}"; do
  for medium in cd usb; do
    goal "${label[$platform]} / floor, $medium" 1 "$work/$platform-$medium.txt" \
      "$work/${platform}floor-$medium.txt" 1.5
    goal "${label[$platform]} / floor + files, $medium" 1 "$work/$platform-$medium.txt" \
      "$work/${platform}files-$medium.txt" 1.5
    [ "$platform" != linux ] ||
      goal "${label[$platform]} / portable floor, $medium" 1 "$work/$platform-$medium.txt" \
        "$work/linuxportable-$medium.txt" 1.5
  done
done
