#!/bin/sh
# Interop of the save file with the reference runtime's binary formatter.
# Exit 77 (skipped) only where mono is not installed.
set -eu
interop="$1"; source="$2"; work="$3"
if ! command -v mcs >/dev/null 2>&1 || ! command -v mono >/dev/null 2>&1; then
  echo "SKIPPED: mono (mcs, mono) is not installed; scripts/setup installs mono-mcs and mono-runtime"
  exit 77
fi
rm -rf "$work" && mkdir -p "$work"
mcs -nologo -out:"$work/checker.exe" "$source"
"$interop" write "$work/ours.save"
mono "$work/checker.exe" check "$work/ours.save"
mono "$work/checker.exe" write "$work/theirs.save"
"$interop" read "$work/theirs.save"
