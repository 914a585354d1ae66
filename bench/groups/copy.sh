#!/usr/bin/env bash
# Copy: one big file and a tree of small files, within one file system and into a second one (a tmpfs), beside
# `cp -a` on the same data; and the peak memory of a copy of very many small files.
# needs: coreutils python3 time
# shellcheck source=../lib.sh
. "$BENCH_LIB"
scale=${BENCH_SCALE:-1}
here=$(cd "$(dirname "$0")" && pwd)
big_mib=$(awk -v s="$scale" 'BEGIN { n = int(1024 * s); print (n < 1 ? 1 : n) }')
small_files=$(awk -v s="$scale" 'BEGIN { n = int(20000 * s); print (n < 10 ? 10 : n) }')
small_folders=$(awk -v s="$scale" 'BEGIN { n = int(2000 * s); print (n < 2 ? 2 : n) }')
many_files=$(awk -v s="$scale" 'BEGIN { n = int(1000000 * s); print (n < 10 ? 10 : n) }')
many_folders=$(awk -v s="$scale" 'BEGIN { n = int(10000 * s); print (n < 2 ? 2 : n) }')
runs=3

src=$BENCH_TMP/src
mkdir -p "$src" "$BENCH_TMP/out"
head -c "$((big_mib * 1024 * 1024))" /dev/urandom > "$src/big.bin" || bench_fail "copy setup" "no data"
python3 "$here/tree.py" "$src/small" "$small_files" "$small_folders" 4096 || bench_fail "copy setup" "no tree"

second=$BENCH_TMP/tmpfs
mkdir -p "$second"
mounted=0
if mount -t tmpfs -o size=$((big_mib * 3 + 2048))m tmpfs "$second" 2>/dev/null; then
    mounted=1
    trap 'umount -l "$second" 2>/dev/null' EXIT
else
    echo "copy: no tmpfs could be mounted here; the second file system is /dev/shm"
    second=/dev/shm/vennadel-bench-$$
    mkdir -p "$second"
    trap 'rm -rf "$second"' EXIT
fi

# Best of N: each run copies into a fresh folder (emptied outside the timing), both sides flushed with sync.
best_of() {
    local target=$1
    shift
    local best="" t
    for _ in $(seq $runs); do
        rm -rf "$target" && mkdir -p "$target" && sync
        t=$(bench_seconds sh -c '"$@" && sync' sh "$@" "$target") || return 1
        if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$t; fi
    done
    rm -rf "$target"
    echo "$best"
}

# Goals: at most 0.8x cp's time for the big file, 0.5x for the small files.
run_case() {
    local name=$1 item=$2 where=$3 goal=$4 ours ref
    ours=$(best_of "$where/ours" "$BENCH_BIN/bench_copy" "$item") || { bench_fail "$name" "bench_copy failed"; return; }
    ref=$(best_of "$where/cp" cp -a "$item") || { bench_fail "$name" "cp failed"; return; }
    bench_report "$name" "$ours" "$ref" "cp -a" "" "$goal"
}

run_case "copy ${big_mib} MiB file, same file system" "$src/big.bin" "$BENCH_TMP/out" 0.8
run_case "copy ${big_mib} MiB file, into tmpfs" "$src/big.bin" "$second" 0.8
run_case "copy $small_files small files, same file system" "$src/small" "$BENCH_TMP/out" 0.5
run_case "copy $small_files small files, into tmpfs" "$src/small" "$second" 0.5
rm -rf "$src/big.bin"

# Memory: a copy of very many small files; the goal is under 200 MB (195,312 KiB), and the ratio is ours over it.
python3 "$here/tree.py" "$src/many" "$many_files" "$many_folders" 64 || bench_fail "copy memory" "no tree"
mkdir -p "$BENCH_TMP/out/many"
peak=$(bench_peak_kib "$BENCH_BIN/bench_copy" "$src/many" "$BENCH_TMP/out/many")
ref_peak=$(bench_peak_kib cp -a "$src/many" "$BENCH_TMP/out/cp-many")
if [ -n "$peak" ] && [ -n "$ref_peak" ]; then
    echo "copy $many_files small files, peak memory: ours $((peak / 1024)) MiB, cp -a $((ref_peak / 1024)) MiB, ratio $(awk -v a="$peak" 'BEGIN { printf "%.2f", a / 195312 }') of the goal, goal under 200 MB"
    [ "$peak" -lt 195312 ] || bench_fail "copy memory" "peak $peak KiB is above 200 MB"
else
    bench_fail "copy memory" "could not measure"
fi
# Millions of files are faster to remove with the parallel deletion than with the runner's rm -rf.
"$BENCH_BIN/bench_delete" "$src/many" "$BENCH_TMP/out" >/dev/null 2>&1
[ $mounted -eq 1 ] && umount -l "$second"
trap - EXIT
bench_finish
