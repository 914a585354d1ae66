# needs: coreutils
# Checksums of one large file and of many small files beside the coreutils tools, with identical output, and
# checksum files that each side's verifier accepts. Sizes: 4 GiB and 10,000 files of 100 KiB at BENCH_SCALE=1.
. "$BENCH_LIB"
scale=${BENCH_SCALE:-1}
big_mib=$(awk -v s="$scale" 'BEGIN { v = int(4096 * s); printf "%.0f\n", (v < 1 ? 1 : v) }')
count=$(awk -v s="$scale" 'BEGIN { v = int(10000 * s); printf "%.0f\n", (v < 10 ? 10 : v) }')
ours=$BENCH_BIN/bench_checksum
data=$BENCH_TMP/data
mkdir -p "$data/many"
head -c "$((big_mib * 1048576))" /dev/urandom > "$data/big.bin" 2>/dev/null \
    || { bench_fail "checksum setup" "cannot write $big_mib MiB"; bench_finish; }
head -c "$((count * 102400))" /dev/urandom | split -b 102400 -a 5 -d - "$data/many/f" \
    || { bench_fail "checksum setup" "cannot write the small files"; bench_finish; }
cd "$data" || exit 1
ls many > "$BENCH_TMP/list"
small=(); while read -r f; do small+=("many/$f"); done < "$BENCH_TMP/list"

for algo in sha256 sha1 md5 sha512; do
    ref=${algo}sum
    bench_have "$ref" || { bench_fail "checksum $algo" "$ref missing"; continue; }
    "$ours" "$algo" big.bin > "$BENCH_TMP/ours.big" || { bench_fail "checksum $algo big" "driver failed"; continue; }
    "$ref" big.bin > "$BENCH_TMP/ref.big"
    same=identical; cmp -s "$BENCH_TMP/ours.big" "$BENCH_TMP/ref.big" || same=DIFFERENT
    t_ours=$(bench_best 2 "$ours" "$algo" big.bin)
    t_ref=$(bench_best 2 "$ref" big.bin)
    bench_report "checksum $algo ${big_mib} MiB file" "$t_ours" "$t_ref" "$ref" "output $same"
    [ "$same" = identical ] || bench_fail "checksum $algo big" "output differs"

    "$ours" "$algo" "${small[@]}" > "$BENCH_TMP/ours.many" || { bench_fail "checksum $algo many" "driver failed"; continue; }
    "$ref" "${small[@]}" > "$BENCH_TMP/ref.many"
    same=identical; cmp -s "$BENCH_TMP/ours.many" "$BENCH_TMP/ref.many" || same=DIFFERENT
    t_ours=$(bench_best 2 "$ours" "$algo" "${small[@]}")
    t_ref=$(bench_best 2 "$ref" "${small[@]}")
    bench_report "checksum $algo $count files of 100 KiB" "$t_ours" "$t_ref" "$ref" "output $same"
    [ "$same" = identical ] || bench_fail "checksum $algo many" "output differs"
done

# Our checksum file verifies with sha256sum -c, and theirs (GNU and BSD forms) with ours.
"$ours" sha256 "${small[@]}" > SHA256SUMS
if sha256sum -c --quiet SHA256SUMS > /dev/null 2>&1; then ok_gnu=yes; else ok_gnu=no; fi
sha256sum "${small[@]}" > theirs.sha256
sha256sum --tag "${small[@]}" > theirs-bsd.sha256
t_ours=$(bench_best 1 "$ours" --check sha256 theirs.sha256) || bench_fail "checksum verify" "ours rejected their GNU file"
"$ours" --check sha256 theirs-bsd.sha256 > /dev/null || bench_fail "checksum verify" "ours rejected their BSD file"
t_ref=$(bench_best 1 sha256sum -c --quiet theirs.sha256)
[ "$ok_gnu" = yes ] || bench_fail "checksum verify" "sha256sum -c rejected our file"
bench_report "checksum verify $count files (sha256sum -c accepts ours: $ok_gnu)" "$t_ours" "$t_ref" "sha256sum -c"
bench_finish
