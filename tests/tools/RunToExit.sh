#!/bin/sh
# The program played along the main road to its own exit: the statics and
# what they own go at the end, and in the sanitizer build any finding then
# (a use after free, a leak) fails the run.
set -eu
program="$1"; road="$2"; work="$3"
rm -rf "$work" && mkdir -p "$work"
code=0
"$program" --input "$road" --seconds 400 --data-dir "$work/data" --log-level error > "$work/log" 2> "$work/errors" || code=$?
if [ "$code" -ne 0 ] || grep -q "Sanitizer\|runtime error" "$work/errors"; then
  echo "veltrane exited with $code"
  cat "$work/errors"
  exit 1
fi
