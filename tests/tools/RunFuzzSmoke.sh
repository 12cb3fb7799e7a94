#!/bin/sh
# A bounded run of the save-reader fuzz target over a small seed corpus.
set -eu
fuzzer="$1"; interop="$2"; work="$3"
rm -rf "$work" && mkdir -p "$work/corpus"
"$interop" write "$work/corpus/ours.save"
printf '' > "$work/corpus/empty"
head -c 40 "$work/corpus/ours.save" > "$work/corpus/truncated"
"$fuzzer" -runs=20000 -max_total_time=60 -max_len=4096 -rss_limit_mb=1024 "$work/corpus"
