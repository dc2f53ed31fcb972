#!/bin/sh
# Runs one test command and, when it fails, says how it ended: CTest itself only says "Failed".
#   run-test.sh <program> [arguments]
"$@"
status=$?
if [ "$status" -gt 128 ] && [ "$status" -lt 160 ]; then
  echo "run-test: ended by signal $((status - 128)) ($(kill -l $((status - 128)))): $*" >&2
elif [ "$status" -ne 0 ]; then
  echo "run-test: ended with exit status $status: $*" >&2
fi
exit "$status"
