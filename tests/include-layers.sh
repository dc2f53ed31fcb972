#!/usr/bin/env bash
# The tree's layers hold by themselves: every quoted include is written from the tree's root, no
# file includes from a layer above its own or from a sibling beside it (one backend from another,
# the launcher from the remover), and no two headers share a name.
# Usage: tests/include-layers.sh [tree]   (default: this checkout)
set -uo pipefail
cd "${1:-$(dirname "$0")/..}" || exit 2

# Folder, then its rank: a file may include its own folder's files and any lower rank. A folder
# is the longest prefix that matches; tests, benchmarks and fuzzers are above every layer.
layers=(
  vcl/base/ 0
  assets/ 0
  vcl/formats/ 1
  vcl/platform/ 2
  vcl/platform/offscreen/ 3
  vcl/platform/posix/ 3
  vcl/platform/win32/ 3
  vcl/ 4
  controls/ 5
  launcher/ 6
  effacepilote/ 6
  support/ 7
)

folder_of() {
  local path=$1 best="" rank="" i
  for ((i = 0; i < ${#layers[@]}; i += 2)); do
    if [[ $path == "${layers[i]}"* && ${#layers[i]} -gt ${#best} ]]; then
      best=${layers[i]}
      rank=${layers[i + 1]}
    fi
  done
  echo "$best $rank"
}

faults=0
fault() {
  echo "$1"
  faults=$((faults + 1))
}

while IFS= read -r file; do
  read -r folder rank < <(folder_of "$file")
  while IFS=: read -r line target; do
    if [ ! -f "$target" ]; then
      fault "$file:$line: \"$target\" is not a path from the tree's root"
      continue
    fi
    [ -n "$folder" ] || continue
    read -r to_folder to_rank < <(folder_of "$target")
    [ -n "$to_folder" ] || { fault "$file:$line: includes \"$target\", which no layer holds"; continue; }
    if [ "$to_folder" != "$folder" ] && [ "$to_rank" -ge "$rank" ]; then
      fault "$file:$line: includes \"$target\" from $to_folder (rank $to_rank), not below $folder (rank $rank)"
    fi
  done < <(awk '/^[ \t]*#[ \t]*include[ \t]*"/ { s = $0; sub(/^[^"]*"/, "", s); sub(/".*/, "", s); print FNR ":" s }' "$file")
done < <(git ls-files '*.h' '*.cpp')

while read -r count name; do
  fault "$count headers are named $name: $(git ls-files "*/$name" "$name" | tr '\n' ' ')"
done < <(git ls-files '*.h' | xargs -n1 basename | sort | uniq -c | awk '$1 > 1')

if [ "$faults" -gt 0 ]; then
  echo "include-layers: $faults fault(s); the layers, lowest first: ${layers[*]}"
  exit 1
fi
echo "include-layers: every include rooted and downward"
