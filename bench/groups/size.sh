# needs: gdu
# Folder size: 1M small files (0..2000 bytes) in 50k folders, a few hard links and a symbolic link, beside
# `du -sb` and `gdu -n -s`. Our total must equal the sizes of the regular files summed with each file counted once
# however many names it has, as `find -type f -printf '%D %i %s\n' | sort -u` gives them (du also counts folders and
# links, so only its time is compared). Warm cache, best of 3. Goal: at most 1.0x gdu.
. "$BENCH_LIB"
scale=${BENCH_SCALE:-1}
for tool in du gdu find; do bench_have "$tool" || bench_fail "size" "$tool is not installed"; done
[ $bench_failed -eq 0 ] || bench_finish
folders=$(awk -v s="$scale" 'BEGIN { n = int(50000 * s); if (n < 10) n = 10; print n }')
tree="$BENCH_TMP/tree"
if ! "$BENCH_BIN/bench_toolsgen" small "$tree" "$folders" 20; then
    bench_fail "size" "could not generate the tree"
    bench_finish
fi
sync # no write-back of the new tree while the tools are timed
expected=$(find "$tree" -type f -printf '%D %i %s\n' | sort -u | awk '{ s += $3 } END { printf "%.0f\n", s }')
got=$("$BENCH_BIN/bench_size" "$tree")
if [ "$got" = "$expected" ]; then
    ours=$(bench_best 3 "$BENCH_BIN/bench_size" "$tree")
    gdut=$(bench_best 3 gdu -n -s "$tree")
    dut=$(bench_best 3 du -sb "$tree")
    bench_report "folder size ($((folders * 20)) files)" "$ours" "$gdut" "gdu" "du -sb $dut s, total $got bytes as find"
else
    bench_fail "size" "total $got differs from find's $expected"
fi
bench_finish
