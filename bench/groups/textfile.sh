# needs: coreutils grep
# Large text files: line indexing of a generated log beside wc -l (same count), the index's memory per line, and
# the first forward match beside grep -F -b -m1 (same offset). Size: 8 GiB at BENCH_SCALE=1.
. "$BENCH_LIB"
scale=${BENCH_SCALE:-1}
tool=$BENCH_BIN/bench_textfile
cd "$BENCH_TMP" || exit 1
bytes=$(awk -v s="$scale" 'BEGIN { v = int(8589934592 * s); printf "%.0f\n", (v < 1048576 ? 1048576 : v) }')
"$tool" generate big.log "$bytes" || { bench_fail "textfile setup" "cannot write $bytes bytes"; bench_finish; }
needle="NEEDLE-$(date +%s)-near-the-end"
printf '2024-05-01 00:00:00.000 ERROR %s\n' "$needle" >> big.log
printf 'tail line\n' >> big.log
cat big.log > /dev/null # warm the page cache for both sides

out=$("$tool" index big.log)
ours_lines=$(echo "$out" | awk '{print $2}'); per_line=$(echo "$out" | awk '{print $4}')
wc_lines=$(wc -l < big.log)
[ "$ours_lines" = "$wc_lines" ] || bench_fail "textfile index" "ours $ours_lines lines, wc -l $wc_lines"
t_ours=$(bench_best 2 "$tool" index big.log)
t_ref=$(bench_best 2 wc -l big.log)
mib=$((bytes / 1048576))
bench_report "textfile index ${mib} MiB log ($wc_lines lines)" "$t_ours" "$t_ref" "wc -l" \
    "index ${per_line} bytes per line, throughput $(awk -v b="$bytes" -v t="$t_ours" 'BEGIN { printf "%.2f", b / t / 1e9 }') GB/s"

ours_at=$("$tool" find big.log "$needle")
grep_at=$(LC_ALL=C grep -F -b -o -m1 "$needle" big.log | cut -d: -f1)
[ "$ours_at" = "$grep_at" ] || bench_fail "textfile find" "ours $ours_at, grep $grep_at"
t_ours=$(bench_best 2 "$tool" find big.log "$needle")
t_ref=$(bench_best 2 sh -c "LC_ALL=C grep -F -b -m1 '$needle' big.log")
bench_report "textfile first match near the end of ${mib} MiB" "$t_ours" "$t_ref" "grep -F -b -m1" "offset $ours_at"
bench_finish
