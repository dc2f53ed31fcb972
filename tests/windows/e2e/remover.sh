#!/bin/bash
# End to end under wine: the real driver remover on a system where the card's driver is
# installed, among neighbours that look alike. After "&Oui" and "OK", exactly the driver's files,
# keys and values are gone, as the registry itself and the disk say.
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
  'System\CurrentControlSet\Services\VxD\WinDriver'
  'System\CurrentControlSet\Services\WINDRIVER PCI DRIVER'
  'System\CurrentControlSet\Services\WinDriver')
other_keys=(
  'Enum\PCI'
  'Enum\PCI\VEN_8086&DEV_7110&SUBSYS_00000000&REV_02\0'
  'Enum\PCI\ven_1556&dev_2000&SUBSYS_00000000\0'
  'System\CurrentControlSet\Services\Class\Display\0000'
  'System\CurrentControlSet\Services\VxD\VNETSUP'
  'System\CurrentControlSet\Services\WinDriverNT')
installed='System\CurrentControlSet\control\InstalledFiles'
oem='Software\Microsoft\Windows\CurrentVersion\Setup\SetupX\INF\OEM Name'

key_there() { wine reg query "HKLM\\$1" >/dev/null 2>&1; }
value_there() { wine reg query "HKLM\\$1" /v "$2" >/dev/null 2>&1; }

# --- The driver as its installation left it.
for f in "${driver_files[@]}" "${other_files[@]}"; do
  mkdir -p "$(dirname "$drive_c/$f")"
  echo "installé" >"$drive_c/$f"
done
wine reg import "$here/card.reg" >/dev/null 2>&1 || fail "the card's registry entries could not be imported"
for k in "${driver_keys[@]}" "${other_keys[@]}"; do key_there "$k" || fail "not imported: $k"; done

# --- The window, with its red warning; its button lies at 32, 152, 241 x 41 in the client area.
wine "$program" >/dev/null 2>&1 &
pid=$!
client " Effacement du pilote ORVEX-PCI"
[ "$cw x $ch" = "309 x 204" ] || fail "a client area of $cw x $ch instead of 309 x 204"
what="the remover's window never showed its red warning"
warning_shown() {
  convert "$shot" -crop "${cw}x$ch+$cx+$cy" +repage -format %c histogram:info:- | grep -q "#FF0000 "
}
until_seen warning_shown
save remover-window
click 152 172

# --- "&Oui" (the default button), then the message under the program's title, then "OK".
client "Confirmation"
sleep 0.5
take
save remover-confirmation
xdotool key Return
client "EffacePiloteORVEXPCI"
sleep 0.5
take
save remover-message
kill -0 "$pid" 2>/dev/null || fail "the program ended before its message was answered"
xdotool key Return
expect_exit "\"Pilote effacé\" was answered" 15

# --- Exactly the driver is gone.
for f in "${driver_files[@]}"; do [ ! -e "$drive_c/$f" ] || fail "still there: c:/$f"; done
for f in "${other_files[@]}"; do [ -e "$drive_c/$f" ] || fail "removed: c:/$f"; done
for k in "${driver_keys[@]}"; do ! key_there "$k" || fail "still there: HKLM\\$k"; done
for k in "${other_keys[@]}"; do key_there "$k" || fail "removed: HKLM\\$k"; done
! value_there "$installed" windrvr.vxd || fail "still there: value windrvr.vxd"
value_there "$installed" vnetsup.vxd || fail "removed: value vnetsup.vxd"
! value_there "$oem" 'c:\windows\inf\other\NORDALEORVEXPCI.INF' ||
  fail "still there: value c:\\windows\\inf\\other\\NORDALEORVEXPCI.INF"
value_there "$oem" 'c:\windows\inf\other\AUTRE.INF' || fail "removed: value c:\\windows\\inf\\other\\AUTRE.INF"

echo "PASS: screenshots in $shots"
