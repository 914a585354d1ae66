# Folder comparison: two generated trees of 100k files each (1,000 folders of 100; 1% of the pairs differ in
# content at equal size and time, 1% are only touched (100 s newer on the right), 1% exist on one side only),
# compared with contents, beside `diff -rq`. Our different and one-sided entries must be exactly diff's report,
# and the touched files exactly our newer entries. Warm cache, best of 3. Goal: at most 0.5x diff.
. "$BENCH_LIB"
scale=${BENCH_SCALE:-1}
bench_have diff || { bench_fail "compare" "diff is not installed"; bench_finish; }
folders=$(awk -v s="$scale" 'BEGIN { n = int(1000 * s); if (n < 2) n = 2; print n }')
left="$BENCH_TMP/A"
right="$BENCH_TMP/B"
if ! "$BENCH_BIN/bench_toolsgen" pair "$left" "$right" "$folders" 100; then
    bench_fail "compare" "could not generate the trees"
    bench_finish
fi
sync # no write-back of the new tree while the tools are timed
"$BENCH_BIN/bench_compare" "$left" "$right" >"$BENCH_TMP/ours.txt"
diff -rq "$left" "$right" >"$BENCH_TMP/diff.txt"
grep -E '^(different|leftOnly|rightOnly) ' "$BENCH_TMP/ours.txt" | sort >"$BENCH_TMP/ours-diff.txt"
sed -E -e "s|^Files $left/(.*) and $right/.* differ$|different \\1|" \
    -e "s|^Only in $left: (.*)$|leftOnly \\1|" -e "s|^Only in $left/(.*): (.*)$|leftOnly \\1/\\2|" \
    -e "s|^Only in $right: (.*)$|rightOnly \\1|" -e "s|^Only in $right/(.*): (.*)$|rightOnly \\1/\\2|" \
    "$BENCH_TMP/diff.txt" | sort >"$BENCH_TMP/diff-norm.txt"
newer=$(grep -c -E '^(leftNewer|rightNewer) ' "$BENCH_TMP/ours.txt")
if cmp -s "$BENCH_TMP/ours-diff.txt" "$BENCH_TMP/diff-norm.txt" && [ "$newer" -gt 0 ]; then
    ours=$(bench_best 3 "$BENCH_BIN/bench_compare" "$left" "$right")
    # diff exits with 1 when the trees differ; time it through a wrapper that accepts that.
    ref=$(bench_best 3 sh -c 'diff -rq "$1" "$2"; [ $? -le 1 ]' sh "$left" "$right")
    bench_report "compare contents (2 x $((folders * 100)) files)" "$ours" "$ref" "diff -rq" \
        "same $(wc -l <"$BENCH_TMP/diff-norm.txt") differences, $newer touched" 0.5
else
    bench_fail "compare" "difference sets differ (ours $(wc -l <"$BENCH_TMP/ours-diff.txt"), diff $(wc -l <"$BENCH_TMP/diff-norm.txt"))"
fi
bench_finish
