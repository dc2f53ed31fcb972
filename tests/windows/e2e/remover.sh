#!/bin/bash
# End to end under wine: the real driver remover on a system where the card's driver is
# installed, among neighbours that look alike, first as wine's default Windows of the NT family,
# then as Windows 98. After "&Oui" and "OK", exactly the driver's files, keys and values are gone,
# as the registry itself and the disk say; on the NT family the two service keys outside VxD stay.
#   remover.sh <EffacePiloteORVEXPCI.exe> <window_probe.exe> <folder for the screenshots>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
probe=$(realpath "$2")
shots=$3
source "$here/common.sh"

drive_c=$WINEPREFIX/drive_c
driver_files=(windows/system/Vmm32/windrvr.vxd windows/inf/other/NORDALEORVEXPCI.INF)
other_files=(windows/system/Vmm32/vnetsup.vxd windows/inf/other/AUTRE.INF)
driver_keys=(
  'Enum\PCI\VEN_1556&DEV_2000&SUBSYS_00000000&REV_01'
  'Enum\PCI\VEN_1556&DEV_2000'
  'System\CurrentControlSet\Services\Class\CarteNORDALE'
  'System\CurrentControlSet\Services\VxD\WINDRIVER PCI DRIVER'
  'System\CurrentControlSet\Services\VxD\WinDriver')
# Where the NT family keeps live driver services: the card's only on Windows 9x.
service_keys=(
  'System\CurrentControlSet\Services\WINDRIVER PCI DRIVER'
  'System\CurrentControlSet\Services\WinDriver\Security')
other_keys=(
  'Enum\PCI'
  'Enum\PCI\VEN_8086&DEV_7110&SUBSYS_00000000&REV_02\0'
  'Enum\PCI\ven_1556&dev_2000&SUBSYS_00000000\0'
  'System\CurrentControlSet\Services\Class\CarteNORDALE2\0000'
  'System\CurrentControlSet\Services\Class\Display\0000'
  'System\CurrentControlSet\Services\VxD\VNETSUP'
  'System\CurrentControlSet\Services\VxD\WinDriver2'
  'System\CurrentControlSet\Services\WINDRIVER PCI DRIVER 2'
  'System\CurrentControlSet\Services\WinDriverNT')
installed='System\CurrentControlSet\control\InstalledFiles'
oem='Software\Microsoft\Windows\CurrentVersion\Setup\SetupX\INF\OEM Name'
as_version="HKCU\\Software\\Wine\\AppDefaults\\$(basename "$program")"

key_there() { wine reg query "HKLM\\$1" >/dev/null 2>&1; }
value_there() { wine reg query "HKLM\\$1" /v "$2" >/dev/null 2>&1; }

# --- The driver as its installation left it, among its look-alikes.
install_driver() {
  for f in "${driver_files[@]}" "${other_files[@]}"; do
    mkdir -p "$(dirname "$drive_c/$f")"
    echo "installé" >"$drive_c/$f"
  done
  wine reg import "$here/card.reg" >/dev/null 2>&1 ||
    fail "the card's registry entries could not be imported"
  for k in "${driver_keys[@]}" "${service_keys[@]}" "${other_keys[@]}"; do
    key_there "$k" || fail "not imported: $k"
  done
}

# --- The window, with its red warning; its button lies at 32, 152, 241 x 41 in the client area.
# "&Oui" (the default button), then the message under the program's title, then "OK". $1 ends
# the screenshots' names.
remove() {
  wine "$program" >/dev/null 2>&1 &
  pid=$!
  client " Effacement du pilote ORVEX-PCI"
  client_x=$cx client_y=$cy
  [ "$cw x $ch" = "309 x 204" ] || fail "a client area of $cw x $ch instead of 309 x 204"
  what="the remover's window never showed its red warning"
  until_seen remover_window
  save "remover-window$1"
  save_client "remover-window-client$1"
  click 152 172

  client "Confirmation"
  sleep 0.5
  take
  save "remover-confirmation$1"
  save_client "remover-confirmation-client$1"
  xdotool key Return
  client "EffacePiloteORVEXPCI"
  sleep 0.5
  take
  save "remover-message$1"
  save_client "remover-message-client$1"
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its message was answered"
  xdotool key Return
  expect_exit "\"Pilote effacé\" was answered" 15
}

# --- Exactly the driver is gone; on the NT family, the live service keys stay. $1 names the
# family.
check() {
  local gone=("${driver_keys[@]}") kept=("${other_keys[@]}")
  if [ "$1" = nt ]; then kept+=("${service_keys[@]}"); else gone+=("${service_keys[@]}"); fi
  for f in "${driver_files[@]}"; do [ ! -e "$drive_c/$f" ] || fail "$1: still there: c:/$f"; done
  for f in "${other_files[@]}"; do [ -e "$drive_c/$f" ] || fail "$1: removed: c:/$f"; done
  for k in "${gone[@]}"; do ! key_there "$k" || fail "$1: still there: HKLM\\$k"; done
  for k in "${kept[@]}"; do key_there "$k" || fail "$1: removed: HKLM\\$k"; done
  ! value_there "$installed" windrvr.vxd || fail "$1: still there: value windrvr.vxd"
  value_there "$installed" vnetsup.vxd || fail "$1: removed: value vnetsup.vxd"
  ! value_there "$oem" 'c:\windows\inf\other\NORDALEORVEXPCI.INF' ||
    fail "$1: still there: value c:\\windows\\inf\\other\\NORDALEORVEXPCI.INF"
  value_there "$oem" 'c:\windows\inf\other\AUTRE.INF' ||
    fail "$1: removed: value c:\\windows\\inf\\other\\AUTRE.INF"
}

# Wine's default: a Windows of the NT family.
install_driver
remove ""
check nt

# Windows 98, for this program only.
wine reg add "$as_version" /v Version /d win98 /f >/dev/null 2>&1 || fail "cannot choose Windows 98"
install_driver
remove -win98
wine reg delete "$as_version" /f >/dev/null 2>&1
check win98

echo "PASS: screenshots in $shots"
