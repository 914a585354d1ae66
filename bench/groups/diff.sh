# needs: diffutils
# Two-file comparison: binary files differing at the last byte beside cmp, and text files with 0.1% changed
# lines beside diff --minimal (same removed and added counts). Sizes: 2 GiB and 64 MiB at BENCH_SCALE=1.
# Goals: at most 1.0x cmp's and diff's times; the text comparison's peak memory at most 4 times the larger file
# (the rows show the text in UTF-16, twice its UTF-8 size, and there is one row per line).
. "$BENCH_LIB"
scale=${BENCH_SCALE:-1}
ours=$BENCH_BIN/bench_diff
cd "$BENCH_TMP" || exit 1
bin_mib=$(awk -v s="$scale" 'BEGIN { v = int(2048 * s); printf "%.0f\n", (v < 1 ? 1 : v) }')
head -c "$((bin_mib * 1048576))" /dev/urandom > a.bin || { bench_fail "diff setup" "no space"; bench_finish; }
cp a.bin b.bin
printf 'X' | dd of=b.bin bs=1 seek=$((bin_mib * 1048576 - 1)) conv=notrunc status=none
printf 'Y' | dd of=a.bin bs=1 seek=$((bin_mib * 1048576 - 1)) conv=notrunc status=none
got=$("$ours" a.bin b.bin)
want=$(cmp a.bin b.bin | sed -n 's/.*byte \([0-9]*\).*/\1/p')
[ "$got" = "binary $((want - 1))" ] || bench_fail "diff binary" "ours '$got', cmp byte $want"
t_ours=$(bench_best 2 "$ours" a.bin b.bin)
t_ref=$(bench_best 2 sh -c 'cmp a.bin b.bin; [ $? -le 1 ]')
bench_report "diff binary ${bin_mib} MiB, last byte differs" "$t_ours" "$t_ref" "cmp" "offset $got" 1.0
rm -f a.bin b.bin

text_bytes=$(awk -v s="$scale" 'BEGIN { v = int(67108864 * s); printf "%.0f\n", (v < 65536 ? 65536 : v) }')
awk -v bytes="$((text_bytes / 100 * 99))" 'BEGIN { srand(7); n = 0; i = 0
    while (n < bytes - 200) { line = sprintf("%08d %s value=%d status=%s", i, "some ordinary text of a line", int(rand() * 1000000), (rand() < 0.5 ? "ok" : "done"))
        print line; n += length(line) + 1; i++ } }' > left.txt
awk 'BEGIN { srand(11) } { if (rand() < 0.001) print "changed " $0; else print }' left.txt > right.txt
got=$("$ours" left.txt right.txt)
diff --minimal left.txt right.txt > ref.out
removed=$(grep -c '^<' ref.out); added=$(grep -c '^>' ref.out)
case "$got" in
    "text removed $removed added $added "*) same=yes ;;
    *) same=no; bench_fail "diff text" "ours '$got', diff removed $removed added $added" ;;
esac
t_ours=$(bench_best 2 "$ours" left.txt right.txt)
t_ref=$(bench_best 2 sh -c 'diff --minimal left.txt right.txt; [ $? -le 1 ]')
mem=$(bench_peak_kib "$ours" left.txt right.txt)
ref_mem=$(bench_peak_kib sh -c 'diff --minimal left.txt right.txt >/dev/null; [ $? -le 1 ]')
bench_report "diff text $((text_bytes / 1048576)) MiB, 0.1% lines changed" "$t_ours" "$t_ref" "diff --minimal" \
    "same counts: $same (removed $removed added $added)" 1.0
larger=$(stat -c %s left.txt right.txt | sort -n | tail -n 1)
awk -v c="diff text $((text_bytes / 1048576)) MiB, peak memory" -v m="$mem" -v r="$ref_mem" -v l="$larger" 'BEGIN {
    goal = 4 * l / 1024
    printf "%s: ours %.0f MiB, diff --minimal %.0f MiB, ratio %.2f of the goal, goal at most 4 times the larger file (%.0f MiB)\n", c, m / 1024, r / 1024, m / goal, goal / 1024
}'
bench_finish
