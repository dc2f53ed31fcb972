#!/bin/bash
# The guard of the portable build: every Linux program on the portable medium needs only the
# libraries the README lists and no C library version above 2.31, read with readelf.
#   portable-needs.sh <portable medium folder> <README>
set -euo pipefail
medium=$1 readme=$2
[ -d "$medium" ] || { echo "FAIL: no portable medium in $medium (scripts/portable.sh makes it)" >&2; exit 1; }
allowed=$(sed -n '/<!-- portable-libraries -->/,/<!-- \/portable-libraries -->/s/^- `\([^`]*\)`.*/\1/p' "$readme")
[ -n "$allowed" ] || { echo "FAIL: no list of libraries in $readme" >&2; exit 1; }

status=0 programs=0
while IFS= read -r -d '' file; do
  [ "$(head -c4 "$file" | od -An -tx1 | tr -d ' ')" = 7f454c46 ] || continue
  programs=$((programs + 1))
  while read -r library; do
    grep -qxF "$library" <<<"$allowed" || { echo "FAIL: $file needs $library" >&2; status=1; }
  done < <(readelf --wide --dynamic "$file" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p')
  # Version needs: "Name: GLIBC_2.29  Flags: none  Version: 3".
  while read -r version; do
    if [[ $version =~ ^GLIBC_2\.([0-9]+)(\.[0-9]+)?$ ]] && ((BASH_REMATCH[1] <= 31)); then continue; fi
    echo "FAIL: $file needs the symbol version $version" >&2
    status=1
  done < <(readelf --wide --version-info "$file" | sed -n 's/.*Name: \(\S*\)\s*Flags:.*/\1/p')
done < <(find "$medium" -type f -print0)
((programs > 0)) || { echo "FAIL: no Linux program on $medium" >&2; exit 1; }
((status == 0)) && echo "$programs Linux programs on $medium need only the desktop's libraries and glibc 2.31"
exit "$status"
