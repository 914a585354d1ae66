# needs: (none)
# Batch rename preview: new names and their problems for every item after each typed change of the pattern,
# for 100,000 names (scaled by BENCH_SCALE). The reference is the goal of 100 ms per keystroke.
. "$BENCH_LIB"
scale=${BENCH_SCALE:-1}
count=$(awk -v s="$scale" 'BEGIN { v = int(100000 * s); printf "%.0f\n", (v < 100 ? 100 : v) }')
out=$("$BENCH_BIN/bench_rename" "$BENCH_TMP/items" "$count") || { bench_fail "rename preview" "driver failed"; bench_finish; }
worst=$(echo "$out" | awk '{print $4}'); mean=$(echo "$out" | awk '{print $6}')
bench_report "rename preview of $count names, worst keystroke" "$(awk -v m="$worst" 'BEGIN { printf "%.4f", m / 1000 }')" \
    0.1000 "goal" "mean $mean ms per keystroke"
bench_finish
