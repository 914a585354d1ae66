#!/usr/bin/env bash
# Delete: a tree of 200k files in 20k folders, permanently, beside `rm -rf` on the same tree.
# needs: coreutils python3
# shellcheck source=../lib.sh
. "$BENCH_LIB"
scale=${BENCH_SCALE:-1}
here=$(cd "$(dirname "$0")" && pwd)
files=$(awk -v s="$scale" 'BEGIN { n = int(200000 * s); print (n < 10 ? 10 : n) }')
folders=$(awk -v s="$scale" 'BEGIN { n = int(20000 * s); print (n < 2 ? 2 : n) }')
runs=3

python3 "$here/tree.py" "$BENCH_TMP/master" "$files" "$folders" 0 || { bench_fail "delete setup" "no tree"; bench_finish; }

# Best of N, alternating ours and rm; each run gets a fresh copy of the tree (made outside the timing).
best_ours="" best_rm=""
for _ in $(seq $runs); do
    for tool in ours rm; do
        rm -rf "$BENCH_TMP/victim"
        cp -a "$BENCH_TMP/master" "$BENCH_TMP/victim" && sync
        if [ $tool = ours ]; then
            t=$(bench_seconds "$BENCH_BIN/bench_delete" "$BENCH_TMP/victim") || { bench_fail "delete" "bench_delete failed"; bench_finish; }
            [ -e "$BENCH_TMP/victim" ] && { bench_fail "delete" "tree left behind"; bench_finish; }
            if [ -z "$best_ours" ] || awk -v a="$t" -v b="$best_ours" 'BEGIN { exit !(a < b) }'; then best_ours=$t; fi
        else
            t=$(bench_seconds rm -rf "$BENCH_TMP/victim") || { bench_fail "delete" "rm failed"; bench_finish; }
            if [ -z "$best_rm" ] || awk -v a="$t" -v b="$best_rm" 'BEGIN { exit !(a < b) }'; then best_rm=$t; fi
        fi
    done
done
bench_report "delete $files files in $folders folders" "$best_ours" "$best_rm" "rm -rf"
bench_finish
