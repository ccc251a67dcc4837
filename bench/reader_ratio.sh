#!/usr/bin/env bash
# The reader's speed against wc -w on the same files, in one run, and the peak
# memory of one read:
#   bench/reader_ratio.sh [runs]   (default 5; build first with scripts/build.sh)
# For 1, 4 and 16 MB of key lines (the files of BM_ReadKeyLines): the
# reader's MB/s from the benchmark, wc -w's MB/s (the best of the runs), their
# ratio, and the peak resident memory of a read by read_peak, with the peak
# before the read and what the read added to it.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
build_dir=${SUNVANE_BUILD_DIR:-build}
bench=$build_dir/bench/lightingset_bench
peak=$build_dir/bench/read_peak
for program in "$bench" "$peak"; do
    [ -x "$program" ] || { echo "$program is missing: run scripts/build.sh first" >&2; exit 1; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The reader's bytes per second for each size, from the benchmark's CSV lines.
"$bench" --benchmark_filter='BM_ReadKeyLines/' --benchmark_format=csv \
    --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true 2>/dev/null |
    awk -F, '$1 ~ /BM_ReadKeyLines\/[0-9]+_median/ {
        split($1, Name, "[/_]"); print Name[3], $6 }' >"$scratch/reader"

printf '%6s %12s %12s %7s %14s %14s\n' size "reader MB/s" "wc -w MB/s" ratio \
    "peak before" "read added"
for mb in 1 4 16; do
    file=$scratch/keys-$mb.lgt
    "$peak" keys $((mb * 1000 * 1000)) "$file"
    bytes=$(stat -c %s "$file")
    best=
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        wc -w "$file" >/dev/null
        took=$(($(date +%s%N) - start))
        if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
    done
    read -r _ before after < <("$peak" read "$file")
    reader=$(awk -v mb="$mb" '$1 == mb { print $2 }' "$scratch/reader")
    awk -v size="$mb MB" -v reader="$reader" -v bytes="$bytes" -v ns="$best" \
        -v before="$before" -v after="$after" 'BEGIN {
        wc = bytes / (ns / 1e9) / 1e6
        printf "%6s %12.0f %12.0f %6.2fx %11.1f MiB %11.1f MiB\n", size, reader / 1e6, wc,
               reader / 1e6 / wc, before / 1048576, (after - before) / 1048576 }'
done
