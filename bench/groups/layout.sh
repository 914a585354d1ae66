# Layout: 1,000 random insert/remove/move/resize operations on a tree of 64 tiles, all frames recomputed after
# each, in microseconds per operation. There is no reference program: the reference is a budget of 1 ms per
# operation (far below one frame at 60 Hz), so the ratio is our time over that budget.
. "$BENCH_LIB"
scale=${BENCH_SCALE:-1}
ops=$(awk -v s="$scale" 'BEGIN { n = int(1000 * s); if (n < 50) n = 50; print n }')
out=$("$BENCH_BIN/bench_layout" "$ops" 64) || { bench_fail "layout" "bench_layout failed"; bench_finish; }
us=$(printf '%s\n' "$out" | awk '{ print $2 }')
seconds=$(awk -v u="$us" 'BEGIN { printf "%.6f", u / 1e6 }')
bench_report "layout: $ops operations on 64 tiles, per operation" "$seconds" "0.001" "budget" "$us us per operation"
bench_finish
