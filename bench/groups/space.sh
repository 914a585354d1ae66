# needs: gdu ncdu
# Space usage: the scan of the space map (keep depth 3, share 0.002, 200 children) over 1M small files in 50k
# folders, beside `gdu -n -x` and `ncdu -0 -x -o /dev/null`. The total must equal
# `find -xdev ! -type d -printf '%b'` x 512 with each file counted once however many names it has. Warm cache,
# best of 3. Goal: at most 1.0x gdu.
# The treemap layout of 10k sizes is timed in process (best of 20) against one 60 Hz frame (16.7 ms).
. "$BENCH_LIB"
scale=${BENCH_SCALE:-1}
for tool in gdu ncdu find; do bench_have "$tool" || bench_fail "space" "$tool is not installed"; done
[ $bench_failed -eq 0 ] || bench_finish
folders=$(awk -v s="$scale" 'BEGIN { n = int(50000 * s); if (n < 10) n = 10; print n }')
tree="$BENCH_TMP/tree"
if ! "$BENCH_BIN/bench_toolsgen" small "$tree" "$folders" 20; then
    bench_fail "space" "could not generate the tree"
    bench_finish
fi
sync # no write-back of the new tree while the tools are timed
expected=$(find "$tree" -xdev ! -type d -printf '%D %i %b\n' | sort -u | awk '{ s += $3 } END { printf "%.0f\n", s * 512 }')
got=$("$BENCH_BIN/bench_space" scan "$tree" | cut -d' ' -f1)
if [ "$got" = "$expected" ]; then
    ours=$(bench_best 3 "$BENCH_BIN/bench_space" scan "$tree")
    gdut=$(bench_best 3 gdu -n -x "$tree")
    ncdut=$(bench_best 3 ncdu -0 -x -o /dev/null "$tree")
    bench_report "space scan ($((folders * 20)) files)" "$ours" "$gdut" "gdu" "ncdu $ncdut s, total $got bytes as find"
else
    bench_fail "space scan" "total $got differs from find's $expected"
fi
ms=$("$BENCH_BIN/bench_space" treemap 10000)
if [ -n "$ms" ]; then
    echo "treemap layout (10000 sizes): ours $ms ms, one frame 16.7 ms, ratio $(awk -v a="$ms" 'BEGIN { printf "%.3f", a / 16.7 }')"
else
    bench_fail "treemap" "the layout driver failed"
fi
bench_finish
