# Debian roots made with mmdebstrap and commands run inside them. Sourced by the portable build
# and its end-to-end test.
#
# make_root <folder> <suite> <variant> <packages, comma-separated> [setup command]
#   Makes the root once; a stamp names what it was made with, so a changed list makes it anew.
#   The setup command, if any, runs inside the new root (in_root) before the stamp is written.
# in_root <folder> <command> [args...]
#   Runs the command inside the root, in a mount namespace of its own, with /proc, /dev, /tmp
#   (the host's, for the X server's socket) and the source tree at /src.
# make_desktop_root <suite>
#   A stock desktop's libraries (GTK 3's) and nothing installed for our programs, in
#   build/desktop-roots/<suite>: where the portable launcher must start.
# root_command <folder> <command> [args...]
#   The same command line, left in the array root_command.
# root_starter <folder> <program inside the root> <script>
#   Writes an executable script that starts the program inside the root (for tour.sh, which
#   starts one program).

roots_source=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

make_root() {
  local root=$1 suite=$2 variant=$3 packages=$4 setup=${5:-}
  local stamp="$suite $variant $packages $setup"
  if [ -f "$root.stamp" ] && [ "$(cat "$root.stamp")" = "$stamp" ] && [ -d "$root/usr" ]; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "roots: making the Debian $suite root $root needs root (mmdebstrap, chroot)" >&2
    return 1
  fi
  echo "roots: making the Debian $suite root in $root (once; cached)"
  rm -rf "$root" "$root.stamp"
  mkdir -p "$(dirname "$root")"
  local log=$root.log
  # Nothing in the root needs to survive a crash: dpkg need not sync every file it unpacks.
  if ! mmdebstrap --variant="$variant" --dpkgopt=force-unsafe-io --include="$packages" "$suite" \
    "$root" >"$log" 2>&1; then
    tail -20 "$log" >&2
    echo "roots: mmdebstrap $suite failed (log: $log)" >&2
    rm -rf "$root"
    return 1
  fi
  if [ -n "$setup" ] && ! in_root "$root" bash -c "$setup" >>"$log" 2>&1; then
    tail -30 "$log" >&2
    echo "roots: setting up the $suite root failed (log: $log)" >&2
    return 1
  fi
  echo "$stamp" >"$root.stamp"
}

make_desktop_root() {
  local suite=$1 gtk=libgtk-3-0
  # trixie renamed the library for its 64-bit time.
  [ "$suite" = trixie ] && gtk=libgtk-3-0t64
  make_root "$roots_source/build/desktop-roots/$suite" "$suite" minbase "$gtk"
}

# Sets root_command to the command line that runs "$@" inside the root, for a caller that must
# exec it (so that a signal to the caller reaches the program).
root_command() {
  local root=$1
  shift
  mkdir -p "$root/src"
  # The mounts vanish with the namespace; the root itself keeps nothing of the host.
  # shellcheck disable=SC2016  # expanded by the inner shell
  root_command=(unshare --mount --propagation unchanged --fork --kill-child bash -c '
    set -e
    root=$1 source=$2
    shift 2
    # Inside a chroot "/" is no mount point and cannot be made private: go on only where no mount
    # is shared, so that nothing mounted here shows outside.
    if ! mount --make-rprivate / 2>/dev/null && grep -q " shared:" /proc/self/mountinfo; then
      echo "roots: cannot keep the root'"'"'s mounts private here" >&2
      exit 1
    fi
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount --bind /tmp "$root/tmp"
    mount --bind "$source" "$root/src"
    cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
    exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin ${DISPLAY:+DISPLAY=$DISPLAY} \
      ${XAUTHORITY:+XAUTHORITY=$XAUTHORITY} "$@"
  ' roots "$root" "$roots_source" "$@")
}

in_root() {
  root_command "$@"
  "${root_command[@]}"
}

root_starter() {
  printf '#!/bin/bash\nsource %q\nroot_command %q %q\nexec "${root_command[@]}"\n' \
    "$roots_source/scripts/roots.sh" "$1" "$2" >"$3"
  chmod +x "$3"
}
