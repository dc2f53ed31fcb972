#!/bin/bash
# Holds each shipped program under its size: what a cold start reads from the medium grows with it.
#   program-sizes.sh <program>=<largest size in KB>...
set -euo pipefail
status=0
for pair in "$@"; do
  program=${pair%=*} limit=${pair##*=}
  [ -f "$program" ] || { echo "FAIL: no program $program" >&2; status=1; continue; }
  size=$(( ($(stat -c %s "$program") + 1023) / 1024 ))
  if ((size > limit)); then
    echo "FAIL: $program is $size KB, more than its $limit KB" >&2
    status=1
  else
    echo "$program: $size KB (at most $limit KB)"
  fi
done
exit "$status"
