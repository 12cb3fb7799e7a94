#!/bin/sh
# A bounded run of the save-load fuzz target from the seed corpus (saves
# played along the main road), with the memory and time limits of a finding.
set -eu
fuzzer="$1"; seeds="$2"; work="$3"
rm -rf "$work" && mkdir -p "$work/corpus"
cp "$seeds"/* "$work/corpus/"
cd "$work"
"$fuzzer" -max_total_time=60 -max_len=65536 -rss_limit_mb=1024 -timeout=10 -print_final_stats=1 "$work/corpus"
